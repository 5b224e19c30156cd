/*
 * Holds one process-wide flag for a requested quit, which DoQuit sets before ending the event
 * loop.
 */
#include "base/quit.h"

#include <QCoreApplication>

namespace {
bool g_quitting = false;
} // namespace

namespace Quit {

void DoQuit() {
    SetQuitting();
    QCoreApplication::quit();
}

bool Quitting() {
    return g_quitting;
}

void SetQuitting() {
    g_quitting = true;
}

} // namespace Quit
