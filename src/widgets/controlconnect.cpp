/*
 * Ties a built control's one user event to a handler of no arguments, with the receiver as the
 * connection's context so that Qt drops the connection when the receiver is destroyed.
 */
#include "widgets/controlbuilder.h"

#include "widgets/labels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>

void ConnectControl(QObject* control, ControlKind kind, QObject* receiver,
                    std::function<void()> handler) {
    if (!control || !handler)
        return;
    // The lambda takes no arguments, so each signal's own arguments are dropped: clicked's bool,
    // valueChanged's int, MouseDown's x and y.
    auto call = [handler = std::move(handler)] {
        handler();
    };
    switch (kind) {
    case ControlKind::CheckBox:
        QObject::connect(static_cast<QCheckBox*>(control), &QCheckBox::clicked, receiver, call);
        break;
    case ControlKind::PushButton:
        QObject::connect(static_cast<QPushButton*>(control), &QPushButton::clicked, receiver, call);
        break;
    case ControlKind::Slider:
        QObject::connect(static_cast<QSlider*>(control), &QSlider::valueChanged, receiver, call);
        break;
    case ControlKind::PopupMenu:
        QObject::connect(static_cast<QComboBox*>(control), &QComboBox::currentIndexChanged,
                         receiver, call);
        break;
    // A Link is built as a LinkLabel, which is a ClickLabel, so the cast holds for both kinds.
    case ControlKind::ClickLabel:
    case ControlKind::Link:
        QObject::connect(static_cast<ClickLabel*>(control), &ClickLabel::MouseDown, receiver, call);
        break;
    case ControlKind::Label:
    case ControlKind::Canvas:
    case ControlKind::TextField:
    case ControlKind::TabPanel:
    case ControlKind::ColourWell:
        break;
    }
}
