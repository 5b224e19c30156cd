#pragma once

class ClickLabel;
class QLabel;
class QObject;
class QSlider;

// One minute setting of the preferences window (work, break or postpone):
// a slider, the label beside it that shows its value as hours and minutes,
// and the "+" and "-" labels that step it by a minute within its range.
class MinutesRow {
public:
    // Connects the controls to the row's handlers; receiver ends the
    // connections when it goes.
    MinutesRow(QSlider* slider, QLabel* shown, ClickLabel* plus, ClickLabel* minus,
               QObject* receiver);

    int Minutes() const;
    // Shows the slider's value in the label.
    void ShowMinutes();

private:
    // Handlers.
    void sl_ValueChanged();
    void inc_MouseDown();
    void dec_MouseDown();

    QSlider* m_slider;
    QLabel* m_shown;
};
