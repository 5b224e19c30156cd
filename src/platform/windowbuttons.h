#pragma once

class QWidget;

// The buttons in a window's title bar. Our windows never offer minimise or
// zoom: the preferences window and the message windows have no button at
// all, the About window only a close button.
enum class TitleButtons { None, CloseOnly };

namespace WindowButtons {

// Gives the window a title bar with exactly these buttons, through Qt's
// window flags (the window keeps its type and its stay-on-top hint). On X11
// the window's Motif hints are also written in full each time it is shown:
// for a window without buttons Qt would leave every function allowed, and a
// window manager that reads the functions would then offer a close button.
// Call it before the window is first shown.
void Set(QWidget* window, TitleButtons buttons);

// The Motif hints (flags, functions, decorations, input mode, status) that
// Set writes for these buttons.
struct MotifHints {
    unsigned flags, functions, decorations, inputMode, status;
};
MotifHints HintsFor(TitleButtons buttons);

} // namespace WindowButtons
