#pragma once

class QAbstractSlider;
class QLabel;

// What a screen reader is told of the program's own kinds of control, where
// the toolkit's description of the widget they are built from falls short:
//
// - a colour well is a push button that opens the colour picker, and tells
//   its colour ("#1E90FF, dodgerblue") as its value and description;
// - a link is a link that can be pressed, named by the address it shows
//   and described by its help tag;
// - a "+" or "-" label is a push button that can be pressed (it steps its
//   slider by one, as the slider's arrow keys do; it takes no keyboard focus
//   of its own);
// - a label that shows a slider's value tells the value as its text (its
//   accessible name says what the value is), and the slider tells the same
//   words as its description, since a slider's value is only a number. (No
//   event tells of new words: Qt 6.4's bridge sends the object instead of
//   the new text with a description change, which Orca cannot speak; it
//   speaks the number, and the words when the slider next takes the focus.)
// - a plain window of ours is a window (a frame), not a filler.
//
// The interfaces are made when a screen reader first asks for a widget;
// ShowsValueOf replaces any made before it.
namespace Accessibility {

// Installs the program's interfaces with the toolkit, once, at the program's
// start (Startup::Run; the tests' main does the same): after the
// QApplication is made (the toolkit's own are asked after ours only when
// ours are installed later), before any control is.
void Install();

// The label shows the slider's value in words ("1h 30m", "50").
void ShowsValueOf(QLabel* label, QAbstractSlider* slider);

} // namespace Accessibility
