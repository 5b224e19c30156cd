#include "desktop/unaskedwindow.h"

#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The event loop level of each command that runs, innermost last.
std::vector<int> g_userActions;

int LoopLevel() {
    return QThread::currentThread()->loopLevel();
}

// How often and how long the stacking is looked at after the window maps:
// the window manager places a new window when it has handled its map
// request, and some (kwin) place it once more after their focus decision.
constexpr int StackingCheckMilliseconds = 100;
constexpr int StackingChecks = 30;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t Root(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A property of 32-bit window ids.
std::vector<xcb_window_t> Windows(xcb_connection_t* connection, xcb_window_t window,
                                  const char* property) {
    const xcb_atom_t atom = Atom(connection, property);
    if (atom == XCB_ATOM_NONE)
        return {};
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_WINDOW, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_WINDOW)
        return {};
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return std::vector<xcb_window_t>(ids, ids + xcb_get_property_value_length(reply.get()) / 4);
}

bool Ours(xcb_window_t window) {
    for (const QWindow* mine : QGuiApplication::allWindows()) {
        if (mine->handle() && xcb_window_t(mine->winId()) == window)
            return true;
    }
    return false;
}

// Ties the window to the user's window when the window manager keeps that
// one above it. True once it is decided: either window is gone, or ours was
// placed above.
bool TieWhenCovered(xcb_connection_t* connection, xcb_window_t ours, xcb_window_t users) {
    const std::vector<xcb_window_t> stacking =
        Windows(connection, Root(connection), "_NET_CLIENT_LIST_STACKING");
    // Bottom to top.
    qsizetype oursAt = -1, usersAt = -1;
    for (qsizetype i = 0; i < qsizetype(stacking.size()); ++i) {
        if (stacking[size_t(i)] == ours)
            oursAt = i;
        else if (stacking[size_t(i)] == users)
            usersAt = i;
    }
    if (usersAt < 0 || oursAt < 0)
        return usersAt < 0 && !stacking.empty() && oursAt >= 0;
    if (usersAt < oursAt)
        return false; // above for now; the manager may still move it
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, ours, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &users);
    xcb_flush(connection);
    return true;
}

void KeepAboveUsersWindow(QWidget* window) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window->windowHandle())
        return;
    const std::vector<xcb_window_t> active =
        Windows(connection, Root(connection), "_NET_ACTIVE_WINDOW");
    const xcb_window_t users = active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active.front();
    if (users == XCB_WINDOW_NONE || Ours(users))
        return;
    const auto ours = xcb_window_t(window->winId());
    auto* timer = new QTimer(window);
    timer->setInterval(StackingCheckMilliseconds);
    QObject::connect(timer, &QTimer::timeout, window,
                     [timer, connection, ours, users, checks = 0]() mutable {
                         if (TieWhenCovered(connection, ours, users) || ++checks >= StackingChecks)
                             timer->deleteLater();
                     });
    timer->start();
}

} // namespace

namespace UnaskedWindow {

UserAction::UserAction() {
    g_userActions.push_back(LoopLevel());
}

UserAction::~UserAction() {
    g_userActions.pop_back();
}

bool UserAsked() {
    // A command's own steps, not what comes while a window it opened waits
    // in a loop of its own (the tick goes on meanwhile).
    const bool inCommand = !g_userActions.empty() && g_userActions.back() == LoopLevel();
    return inCommand || QGuiApplication::focusWindow() != nullptr;
}

void Show(QWidget* window) {
    if (!window->isVisible())
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A user time of 0 on the window: the window manager gives it no focus.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    KeepAboveUsersWindow(window);
}

} // namespace UnaskedWindow
