#pragma once

// The program's start, from the command line to the event loop: the
// command-line options, the display, the application and how the desktop
// knows it, the translation, what screen readers are told of our controls,
// one copy per user, the quit signals, and the App started once the event
// loop runs.
namespace Startup {

// Runs the program; returns its exit status.
int Run(int argc, char* argv[]);

} // namespace Startup
