#pragma once

class QWidget;

// Whether the user's own action opens a window (a command, a click in one of
// our windows), or the program opens it of its own accord (a period's
// switch), when it must not take the keyboard.
enum class WindowOpening { Asked, Unasked };

// The one way the program shows a window. It returns at once: nothing waits
// for a window in a loop of its own, so a window the user leaves open holds
// neither the cycle nor another window. Whoever needs to know when it closes
// connects to the window (QDialog::finished, QObject::destroyed).
//
// Asked, the window is raised and takes the focus (with the token the panel
// handed over, on Wayland). Unasked, it shows above the user's window and
// leaves them the keyboard; it is then not modal, since the toolkit
// activates a modal window as it maps.
//
// A window already on screen is only brought forward (unasked, without the
// focus).
void ShowWindow(QWidget* window, WindowOpening opening = WindowOpening::Asked);
