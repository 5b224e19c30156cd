#pragma once

#include <functional>

// Runs then once the given seconds have passed (at once for none), from the
// event loop; returns at once. Nothing waits meanwhile: the cycle, the tray
// and every window go on.
void DelayMBS(double seconds, std::function<void()> then);
