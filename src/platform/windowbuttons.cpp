/*
 * Gives a window a title bar with a chosen set of buttons. Set rewrites the window's Qt flags,
 * deletes any MotifWriter left from an earlier call, and attaches a new one as the window's child.
 * On each show event that writer writes the window's _MOTIF_WM_HINTS property from the values
 * HintsFor computes. Outside X11, or for a widget that is not a window, the writer does nothing.
 */
#include "platform/windowbuttons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// From the Motif window manager's hints, which most X11 window managers read.
enum : unsigned {
    HintFunctions = 1u << 0,
    HintDecorations = 1u << 1,
    FunctionMove = 1u << 2,
    FunctionClose = 1u << 5,
    DecorationBorder = 1u << 1,
    DecorationTitle = 1u << 3,
};

// Writes the hints just before the window is mapped: Qt sends the show event
// first, and rewrites its own hints whenever the window's flags change.
class MotifWriter : public QObject {
public:
    MotifWriter(QWidget* window, TitleButtons buttons) : QObject(window), m_buttons(buttons) {
        window->installEventFilter(this);
    }

protected:
    // Returning false lets the show event go on to the window, so Qt still handles it after the
    // hints are written.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            Write(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Write(QWidget* window) const {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        // No X11 native interface (another platform) or a child widget: no X11 window to write to.
        if (!connection || !window->isWindow())
            return;
        static const char name[] = "_MOTIF_WM_HINTS";
        // Waits for the server's reply; only_if_exists 0 has the server create the atom when it is
        // missing. The reply is the caller's to free.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (!reply)
            return;
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        const WindowButtons::MotifHints h = WindowButtons::HintsFor(m_buttons);
        // The property holds five 32-bit values in this order; REPLACE writes all of them each
        // time.
        const quint32 values[5] = {h.flags, h.functions, h.decorations, h.inputMode, h.status};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom,
                            atom, 32, 5, values);
        // Sends the queued request now instead of leaving it in the connection's buffer.
        xcb_flush(connection);
    }

    TitleButtons m_buttons;
};

} // namespace

namespace WindowButtons {

MotifHints HintsFor(TitleButtons buttons) {
    // Move is always allowed; close only for CloseOnly. Example: None gives functions 4 (move),
    // CloseOnly gives 4|32 = 36; both give flags 3 and decorations 2|8 = 10.
    const unsigned functions =
        FunctionMove | (buttons == TitleButtons::CloseOnly ? unsigned(FunctionClose) : 0u);
    return {HintFunctions | HintDecorations, functions, DecorationBorder | DecorationTitle, 0, 0};
}

void Set(QWidget* window, TitleButtons buttons) {
    // Only the window type bits and the stay-on-top hint survive; every other flag is replaced
    // below. CustomizeWindowHint turns off Qt's default buttons, so only the ones added here
    // appear.
    const Qt::WindowFlags kept =
        window->windowFlags() & (Qt::WindowType_Mask | Qt::WindowStaysOnTopHint);
    Qt::WindowFlags flags = kept | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons == TitleButtons::CloseOnly)
        flags |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    const QObjectList children = window->children(); // a copy: deleting changes the list
    // Removing earlier writers keeps a second Set from leaving two filters that write different
    // hints at the same show.
    for (QObject* child : children) {
        if (auto* writer = dynamic_cast<MotifWriter*>(child))
            delete writer;
    }
    new MotifWriter(window, buttons);
}

} // namespace WindowButtons
