#pragma once

#include "app/cyclestate.h"

#include <QIcon>

// The status item's icon, drawn from the cycle state (mode as
// CycleModes::ModeWork or CycleModes::ModeBreak): the one place where the
// icon's picture is made.
namespace StatusIcon {

// The icon for a state: its picture clipped to a disc 16 pixels across, and
// to larger discs at each of the status item's other sizes. With withTime,
// and while running, the state's number (Title::IconTime) is drawn on the
// disc.
QIcon For(const CycleState& state, bool withTime);

} // namespace StatusIcon
