#pragma once

// Quitting the program: every way of quitting (the tray menu, the preferences
// window's menu, a signal) asks here, and start-up stops going on once a quit
// has been asked for.
namespace Quit {

// Marks the program as quitting and ends the application's event loop.
void DoQuit();
// Whether a quit has been asked for.
bool Quitting();
void SetQuitting();

} // namespace Quit
