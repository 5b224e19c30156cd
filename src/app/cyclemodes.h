#pragma once

// The modes of the work/break cycle, as Cycle::Mode gives them (-1 before
// the first period).
struct CycleModes {
    static constexpr int ModeWork = 1;
    static constexpr int ModeBreak = 2;
};
