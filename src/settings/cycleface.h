#pragma once

#include "settings/period.h"

#include <optional>

// What the preferences window may ask of the work/break cycle, and nothing
// more: which period runs, and to start it again after its length changed.
// The cycle implements it; the window knows no more of the cycle than this.
class CycleFace {
public:
    virtual ~CycleFace() = default;
    // The period in force, running or paused (nothing before the first one).
    virtual std::optional<Period> CurrentPeriod() const = 0;
    // The user agreed to reset the counter: the timer goes off, the current
    // period begins again from 0 with its stored length, the title follows.
    virtual void RestartPeriod() = 0;
};
