/*
 * Keeps the idle minutes parsed from the preferences text and an idle flag; Minutes returns -1
 * until Take has run, and Take always clears the flag.
 */
#include "settings/idlevalues.h"

#include "settings/prefkeys.h"

namespace {
int g_minutes = -1;
bool g_idle = false;
} // namespace

namespace IdleValues {

int Minutes() {
    return g_minutes;
}

bool Idle() {
    return g_idle;
}

void Take(const QString& idleMinutes) {
    g_minutes = PrefKeys::NumberFrom(PrefKeys::Key::IdleMins, idleMinutes);
    g_idle = false;
}

} // namespace IdleValues
