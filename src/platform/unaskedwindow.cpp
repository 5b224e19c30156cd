#include "platform/unaskedwindow.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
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

// Whether ChoosePlatform put its choice into the environment.
bool g_platformChosen = false;

int LoopLevel() {
    return QThread::currentThread()->loopLevel();
}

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

// Whether the window manager keeps the user's window above ours (bottom to
// top in its stacking list). Not while ours is not placed yet.
bool Covered(xcb_connection_t* connection, xcb_window_t ours, xcb_window_t users) {
    const std::vector<xcb_window_t> stacking =
        Windows(connection, Root(connection), "_NET_CLIENT_LIST_STACKING");
    qsizetype oursAt = -1, usersAt = -1;
    for (qsizetype i = 0; i < qsizetype(stacking.size()); ++i) {
        if (stacking[size_t(i)] == ours)
            oursAt = i;
        else if (stacking[size_t(i)] == users)
            usersAt = i;
    }
    return oursAt >= 0 && usersAt > oursAt;
}

// Ties the window to the user's window as its transient (once), and asks for
// it to go just above that one.
void TieAbove(xcb_connection_t* connection, xcb_window_t ours, xcb_window_t users, bool tied) {
    if (!tied)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, ours, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &users);
    // Some managers (metacity, marco) note the new parent but work out the
    // window's layer again only when its state changes: drop "above" and
    // take it again.
    for (const quint32 action : {0u, 1u}) {
        xcb_client_message_event_t state = {};
        state.response_type = XCB_CLIENT_MESSAGE;
        state.format = 32;
        state.window = ours;
        state.type = Atom(connection, "_NET_WM_STATE");
        state.data.data32[0] = action; // remove, then add
        state.data.data32[1] = Atom(connection, "_NET_WM_STATE_ABOVE");
        state.data.data32[3] = 1; // from an application
        xcb_send_event(connection, 0, Root(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&state));
    }
    xcb_flush(connection);
}

// Looks at the stacking each time the window manager changes it, for as long
// as the window is open: a manager places a new window when it has handled
// its map request, and may place it again later (after its focus decision,
// or when the user's window goes full screen).
class StackingWatch : public QObject, public QAbstractNativeEventFilter {
public:
    StackingWatch(QWidget* window, xcb_connection_t* connection, xcb_window_t users)
        : QObject(window), m_connection(connection), m_ours(xcb_window_t(window->winId())),
          m_users(users), m_stacking(Atom(connection, "_NET_CLIENT_LIST_STACKING")) {
        // Changes of the root window's properties come to us (the toolkit
        // asks for them too; its other events are kept).
        const xcb_window_t root = Root(connection);
        Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, root), nullptr));
        const quint32 mask =
            (attributes ? attributes->your_event_mask : 0u) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(0, this, &StackingWatch::Check);
    }
    ~StackingWatch() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == m_stacking)
            QTimer::singleShot(0, this, &StackingWatch::Check); // no round trips in here
        return false;
    }

private:
    // A manager may finish placing a new window after it has stacked it
    // once (beneath the focused window, when it gives it no focus): each
    // time the user's window ends up above, ours asks again.
    void Check() {
        // A few times at most: a manager that never lets it above must not
        // keep both busy.
        if (m_asked >= MostAsks || !Covered(m_connection, m_ours, m_users))
            return;
        TieAbove(m_connection, m_ours, m_users, m_asked > 0);
        ++m_asked;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_ours;
    xcb_window_t m_users;
    xcb_atom_t m_stacking;
    static constexpr int MostAsks = 5;
    int m_asked = 0;
};

// The window manager's own name for itself (_NET_WM_NAME of its check
// window); empty when none says.
QByteArray ManagerName(xcb_connection_t* connection) {
    const std::vector<xcb_window_t> check =
        Windows(connection, Root(connection), "_NET_SUPPORTING_WM_CHECK");
    if (check.empty())
        return {};
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, check.front(), Atom(connection, "_NET_WM_NAME"),
                         Atom(connection, "UTF8_STRING"), 0, 256),
        nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool WaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

// On a Wayland session the X server is Xwayland, and the compositor's
// stacking of the X11 windows it manages decides. GNOME Shell (mutter)
// honours "above" and a user time of 0 over Wayland windows too, full-screen
// ones included, and keeps such a window in its window list. sway gives a
// new managed window the keyboard, and sway and KWin keep a full-screen
// Wayland window above every managed X11 one. Both draw the compositor's
// unmanaged X11 windows (override-redirect: menus, tool tips, notifications)
// above everything and give them no keyboard, so there the window is one of
// those.
bool Unmanaged(xcb_connection_t* connection) {
    if (!connection || !WaylandSession())
        return false;
    const QByteArray manager = ManagerName(connection);
    return !manager.contains("GNOME Shell") && !manager.contains("Mutter");
}

// Tells the compositor what the unmanaged window is: a notification, which
// wlroots compositors do not give the keyboard to (they do to an
// override-redirect window of most other types).
void MarkAsNotification(xcb_connection_t* connection, QWidget* window) {
    const xcb_atom_t type = Atom(connection, "_NET_WM_WINDOW_TYPE_NOTIFICATION");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    xcb_flush(connection);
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
    new StackingWatch(window, connection, users);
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
    xcb_connection_t* connection = Connection();
    const bool unmanaged = Unmanaged(connection);
    if (!window->isVisible()) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (unmanaged) {
            window->setWindowFlag(Qt::BypassWindowManagerHint, true);
            // After the flags, which write the toolkit's own window type.
            MarkAsNotification(connection, window);
        }
    }
    // A user time of 0 on the window: the window manager gives it no focus.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    if (unmanaged)
        window->raise();
    else
        KeepAboveUsersWindow(window);
}

void ChoosePlatform() {
    // X11 through Xwayland, where the session offers both and the user chose
    // no platform: there the message can be kept above the user's window
    // without taking their keyboard. Wayland when X11 fails.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        g_platformChosen = qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void ForgetPlatform() {
    // The programs that the program starts (the desktop's PDF viewer) make
    // their own choice.
    if (g_platformChosen)
        qunsetenv("QT_QPA_PLATFORM");
    g_platformChosen = false;
}

} // namespace UnaskedWindow
