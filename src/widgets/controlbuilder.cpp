#include "widgets/controlbuilder.h"

#include "base/translation.h"
#include "widgets/captions.h"
#include "widgets/labels.h"
#include "widgets/smartcolorwell.h"
#include "widgets/tabpanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include <climits>

namespace {

// The caption in the user's language: each pop-up item and tab title on
// its own. A text field's text is its content, not a caption.
QString Caption(const ControlRow& row) {
    const QString english = QString::fromUtf8(row.text ? row.text : "");
    if (row.kind == ControlKind::TextField || english.isEmpty())
        return english;
    if (row.kind != ControlKind::PopupMenu && row.kind != ControlKind::TabPanel)
        return Tr(row.text);
    QStringList items = english.split(QLatin1Char('|'));
    for (QString& item : items)
        item = Tr(item);
    return items.join(QLatin1Char('|'));
}

QString SpokenNameOf(const ControlRow& row) {
    if (row.spokenName)
        return Tr(row.spokenName);
    if (row.kind == ControlKind::Canvas)
        return Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Orvanti Dozel clock"));
    // Otherwise a caption speaks for itself, and an uncaptioned control is
    // named by its help tag.
    if ((!row.text || !*row.text) && row.helpTag)
        return Tr(row.helpTag);
    return QString();
}

QLabel* NewLabel(const ControlRow& row, const QString& text, QWidget* parent) {
    using namespace ControlFlag;
    QLabel* label = row.kind == ControlKind::Link         ? new LinkLabel(parent)
                    : row.kind == ControlKind::ClickLabel ? new ClickLabel(parent)
                                                          : new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (row.kind == ControlKind::Link) {
        label->setFocusPolicy(Qt::StrongFocus);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
        label->setPalette(palette);
    }
    label->setText(text);
    label->setWordWrap(row.flags & MultiLine);
    Qt::Alignment alignment = row.flags & Centred ? Qt::AlignHCenter : Qt::AlignLeft;
    alignment |= row.flags & MultiLine ? Qt::AlignTop : Qt::AlignVCenter;
    label->setAlignment(alignment);
    return label;
}

QLineEdit* NewTextField(const ControlRow& row, const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setFrame(row.flags & ControlFlag::Bordered);
    field->setMaxLength(INT_MAX); // no limit on the text's length
    // A single-line field holds no line breaks, but a paste or a drop can
    // bring them in. Stored as they are, they would break the settings
    // file's one line per key; they become blanks as they arrive.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& typed) {
        if (!typed.contains(QLatin1Char('\n')) && !typed.contains(QLatin1Char('\r')))
            return;
        QString flat = typed;
        flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
        flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
        const int cursor = field->cursorPosition();
        field->setText(flat);
        field->setCursorPosition(cursor);
    });
    return field;
}

QSlider* NewSlider(const ControlRow& row, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(row.range.minimum, row.range.maximum);
    slider->setValue(row.range.value);
    slider->setSingleStep(row.range.lineStep);
    slider->setPageStep(row.range.pageStep);
    slider->setTracking(row.flags & ControlFlag::LiveScroll);
    slider->setTickPosition(row.flags & ControlFlag::TicksBelow ? QSlider::TicksBelow
                                                                : QSlider::NoTicks);
    return slider;
}

QWidget* NewWidget(const ControlRow& row, QWidget* parent) {
    const QString text = Caption(row);
    switch (row.kind) {
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::Label:
    case ControlKind::ClickLabel:
    case ControlKind::Link:
        return NewLabel(row, text, parent);
    case ControlKind::PopupMenu: {
        auto* popup = new QComboBox(parent);
        if (!text.isEmpty())
            popup->addItems(text.split(QLatin1Char('|')));
        return popup;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        // A focused button does not answer Return; only the default one does.
        button->setAutoDefault(false);
        button->setDefault(row.flags & ControlFlag::DefaultButton);
        return button;
    }
    case ControlKind::Canvas: {
        auto* canvas = new QLabel(parent);
        canvas->setTextFormat(Qt::PlainText);
        return canvas;
    }
    case ControlKind::TextField:
        return NewTextField(row, text, parent);
    case ControlKind::Slider:
        return NewSlider(row, parent);
    case ControlKind::TabPanel:
        return new TabPanel(text.split(QLatin1Char('|')), parent);
    case ControlKind::ColourWell:
        return new SmartColorWell(parent);
    }
    return nullptr;
}

} // namespace

QObject* BuildControl(const ControlRow& row, QWidget* content, TabPanel* tabs) {
    const QString name = QString::fromLatin1(row.name);

    QWidget* parent = content;
    if (row.page > 0 && tabs && tabs->Page(row.page))
        parent = tabs->Page(row.page);
    QWidget* widget = NewWidget(row, parent);
    widget->setObjectName(name);

    // The row gives window coordinates; a page's own place is subtracted.
    const QPoint origin = parent == content ? QPoint() : parent->mapTo(content, QPoint());
    widget->setGeometry(QRect(QPoint(row.left, row.top) - origin, QSize(row.width, row.height)));
    // Every control's text follows the one font rule and the one caption
    // rule.
    SetCaptionFont(widget, ControlFont(row.pointSize, row.flags, row.kind));
    if (row.helpTag)
        widget->setToolTip(Tr(row.helpTag));
    const QString spoken = SpokenNameOf(row);
    if (!spoken.isEmpty()) {
        widget->setAccessibleName(spoken);
        // A tab panel is read by its tabs, a pop-up also by its open list.
        if (auto* panel = qobject_cast<TabPanel*>(widget))
            panel->TabBar()->setAccessibleName(spoken);
        else if (auto* popup = qobject_cast<QComboBox*>(widget))
            popup->view()->setAccessibleName(spoken);
    }
    if (row.flags & ControlFlag::NoFocus)
        widget->setFocusPolicy(Qt::NoFocus);
    // Created hidden or not: a control marked hidden stays so until the
    // program shows it.
    widget->setVisible(!(row.flags & ControlFlag::Hidden));
    widget->setEnabled(true);
    return widget;
}
