#pragma once

class QWidget;

// Whether the user's own action opens a window (a command, a click in one of
// our windows), or the program opens it of its own accord (a period's
// switch), when it must not take the keyboard.
enum class WindowOpening { Asked, Unasked };

// The one way the program shows a window and waits for it: shows the window
// and returns once it is closed, hidden or destroyed (not when it is only
// minimised). The wait is a loop of its own, not an application-modal one,
// so the tray keeps answering meanwhile, also where the tray is a window of
// ours (XEmbed).
//
// Asked, the window is raised and takes the focus (with the token the panel
// handed over, on Wayland). Unasked, it shows above the user's window and
// leaves them the keyboard; it is then not modal, since the toolkit
// activates a modal window as it maps.
//
// A window already on screen is only brought forward (unasked, without the
// focus) and the call returns at once: an earlier call is waiting for it, and
// waiting here too would nest one event loop in another for every repeat (a
// command clicked again and again), until the stack runs out.
void ShowAndWait(QWidget* window, WindowOpening opening = WindowOpening::Asked);
