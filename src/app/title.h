#pragma once

#include "app/cyclestate.h"

#include <QString>

// The status item's title and the time it shows, as text, from the cycle
// state (mode as CycleModes::ModeWork or CycleModes::ModeBreak). The icon
// is drawn in StatusIcon.
namespace Title {

// The number the icon carries where the panel draws no title: the minutes
// left ("59" while the title says 59 minutes), the whole hours ("1h" for an
// hour and a half), the seconds in the last minute ("59s"); empty while
// paused. Made from the state alone, never from the title, so it is the same
// in every language.
QString IconTime(const CycleState& state);
// The status title for a state, in the user's language.
QString MenuTitle(const CycleState& state);
// The widest title in the user's language, in the application's font: a
// panel that keeps the title's room by it keeps its width as the minutes go
// by.
QString LabelGuide();
// The state as the title and icon show it: the mode as shown, and the
// seconds left rounded up to whole minutes before the last minute. States
// shown alike have the same title and icon, in every language.
CycleState Shown(const CycleState& state);

} // namespace Title
