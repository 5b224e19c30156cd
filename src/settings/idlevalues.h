#pragma once

#include <QString>

// The idle values. The program has no idle detection: start-up and every
// save of the preferences set them from the idle minutes, and nothing acts
// on them.
namespace IdleValues {

// The idle minutes taken last: 1 to 60, else 10 (-1 before the first).
int Minutes();
// Whether the user counts as idle: false once anything set the values.
bool Idle();
// Takes the idle minutes from their text (stored or typed) and clears Idle.
void Take(const QString& idleMinutes);

} // namespace IdleValues
