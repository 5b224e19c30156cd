#pragma once

#include "app/cyclemodes.h"

// The cycle as the status item shows it: the mode (CycleModes::ModeWork or
// CycleModes::ModeBreak; -1 before the first period), whether it runs, and
// the seconds left of the period. The title text and the icon's number are
// each made from it.
struct CycleState {
    int mode = -1;
    bool running = false;
    int secondsLeft = 0;

    bool operator==(const CycleState&) const = default;
};
