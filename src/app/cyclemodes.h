#pragma once

#include "settings/period.h"

// The modes of the work/break cycle, as Cycle::Mode gives them (-1 before
// the first period): the numbers of the period rows.
struct CycleModes {
    static constexpr int ModeWork = RowOf(Period::Work).mode;
    static constexpr int ModeBreak = RowOf(Period::Break).mode;
};
