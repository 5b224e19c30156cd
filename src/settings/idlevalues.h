#pragma once

#include <QString>

// The idle values. The program has no idle detection: nothing keeps or acts
// on the idle minutes, and taking them does nothing. Start-up still calls
// Take; the function goes with that call.
namespace IdleValues {

inline void Take(const QString& /*idleMinutes*/) {}

} // namespace IdleValues
