#pragma once

#include "widgets/controlbuilder.h"

#include <QFont>

class QAbstractButton;
class QLabel;

// The one font rule and the one caption rule of the windows' controls.

// A point size of the tables on this desktop: scaled by the application's
// default point size over 13, rounded to a half point, never below 7.
qreal ScaledPointSize(int specified);

// The font of a control of that size (0: the default) and flags (Bold; a
// Link is underlined).
QFont ControlFont(int pointSize, unsigned flags, ControlKind kind);

// Makes a one-line label's caption fit its width: from the label's own
// font (as built), its letters get smaller until the caption fits. Run
// again whenever the caption changes.
void FitCaption(QLabel* label);
// The same for a check box's or push button's caption, within the room its
// box or frame leaves.
void FitCaption(QAbstractButton* button);

// Gives a built label or button its font and fits its caption; the font is
// kept as the one FitCaption starts from later.
void SetCaptionFont(QWidget* control, const QFont& font);
