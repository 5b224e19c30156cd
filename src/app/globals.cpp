/*
 * Forwards each shared name to the cycle of the running application object, which is looked up
 * again at every call. When there is no application object, the readers give -1 and the routines
 * do nothing.
 */
#include "app/globals.h"

#include "app/app.h"

// The shared names reach the running program's cycle.
namespace Globals {

namespace {
// Null when App::Instance() gives no application object.
Cycle* TheCycle() {
    App* app = App::Instance();
    return app ? &app->cycle() : nullptr;
}
} // namespace

int Mode() {
    Cycle* cycle = TheCycle();
    return cycle ? cycle->Mode() : -1;
}

int Counter() {
    Cycle* cycle = TheCycle();
    return cycle ? cycle->Counter() : -1;
}

int Target() {
    Cycle* cycle = TheCycle();
    return cycle ? cycle->Target() : -1;
}

void Stop() {
    if (Cycle* cycle = TheCycle())
        cycle->Stop();
}

void Resume() {
    if (Cycle* cycle = TheCycle())
        cycle->Resume();
}

void DoPostpone(int minutes) {
    if (Cycle* cycle = TheCycle())
        cycle->DoPostpone(minutes);
}

void TheTimerTick() {
    if (Cycle* cycle = TheCycle())
        cycle->Tick();
}

} // namespace Globals
