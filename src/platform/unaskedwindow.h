#pragma once

class QWidget;

// Windows the program opens of its own accord: the message at a period's
// switch, a notice that no click of the user's brought up. They must be seen
// above the window the user works in, and must not take the keyboard from
// it: what the user types goes on to their window, and a Return meant for it
// never answers a message the user has not read.
namespace UnaskedWindow {

// Whether a window opened now answers something the user just did: a
// command of the status menu is running, or a window of ours has the
// keyboard (the user is working in the program).
bool UserAsked();

// Marks a command that the user chose as running, for its lifetime: what it
// shows itself was asked for, not what comes up while a window it opened
// waits for an answer.
class UserAction {
public:
    UserAction();
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;
};

// Shows the window, above the others, without taking the keyboard focus.
// The window manager keeps it in its window list, so a keyboard user can
// still switch to it. On X11, when the window the user works in stays above
// it all the same (some window managers keep a focused full-screen window
// above every "always on top" one), the window is tied to that one as its
// transient, which every window manager stacks above its parent. On a
// Wayland session (the program on Xwayland) whose compositor is not GNOME
// Shell, which keeps a managed X11 window neither above a full-screen Wayland
// one nor away from the keyboard, it is an unmanaged notification window:
// drawn above every other, given no keyboard, out of the window list.
void Show(QWidget* window);

// Before the application object is made: where the session offers Wayland
// and X11 (Xwayland) and the user set no QT_QPA_PLATFORM, the toolkit is to
// run on X11, since Wayland gives no way to show a window above the others
// without the keyboard. ForgetPlatform, once the application object is made,
// removes that choice from the environment again: the programs we start
// make their own.
void ChoosePlatform();
void ForgetPlatform();

} // namespace UnaskedWindow
