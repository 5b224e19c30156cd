/*
 * Ties one minute setting's controls to its handlers through ConnectControl. The "+" and "-"
 * labels step the slider by one minute, never past its range, and a slider change rewrites the
 * label through MinsToHM. ShowMinutes lets the owner put the current value into the label without
 * a change.
 */
#include "settings/minutesrow.h"

#include "settings/minutes.h"
#include "widgets/controlbuilder.h"
#include "widgets/labels.h"

#include <QSlider>

MinutesRow::MinutesRow(QSlider* slider, QLabel* shown, ClickLabel* plus, ClickLabel* minus,
                       QObject* receiver)
    : m_slider(slider), m_shown(shown) {
    ConnectControl(slider, ControlKind::Slider, receiver, [this] { sl_ValueChanged(); });
    ConnectControl(plus, ControlKind::ClickLabel, receiver, [this] { inc_MouseDown(); });
    ConnectControl(minus, ControlKind::ClickLabel, receiver, [this] { dec_MouseDown(); });
}

int MinutesRow::Minutes() const {
    return m_slider->value();
}

void MinutesRow::ShowMinutes() {
    m_shown->setText(Minutes::MinsToHM(m_slider->value()));
}

void MinutesRow::sl_ValueChanged() {
    ShowMinutes();
}

void MinutesRow::inc_MouseDown() {
    // At the maximum a click does nothing. Example: with maximum 120 and value 120 the value stays
    // 120; with 119 it becomes 120.
    if (m_slider->value() < m_slider->maximum())
        m_slider->setValue(m_slider->value() + 1);
}

void MinutesRow::dec_MouseDown() {
    // Likewise at the minimum, "-" leaves the value alone.
    if (m_slider->value() > m_slider->minimum())
        m_slider->setValue(m_slider->value() - 1);
}
