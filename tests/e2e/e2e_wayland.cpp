// On a Wayland session (sway, KWin, GNOME Shell, each headless) the break
// message comes above the Wayland terminal the user types in, normal and
// full-screen, and leaves it the keyboard: what they type, Return included,
// goes on to the terminal while the message is up. The message closes itself
// after 30 seconds, and Preferences chosen from the menu does take the
// focus. The program chooses its platform itself, as a user starts it (both
// WAYLAND_DISPLAY and DISPLAY set, no QT_QPA_PLATFORM). Sounds and speech
// are off: no audio server is needed.
//
// sway runs no client of root's, so as root each case runs itself again as
// the user nobody, compositor, terminal and program alike.

#include "desktop.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int kWait = 30000;
// How soon the message goes once answered: well before it would close by
// itself (30 seconds after it came).
constexpr int kAnswered = 5000;
const QString kTitle = QStringLiteral("Orvanti Dozel");
const QString kTerminalTitle = QStringLiteral("typing here");

// A work minute, then a break whose message has a colour of its own, so that
// it is told apart on screen from whatever lies beneath it.
const QStringList kSettings = {
    "FirstTime=False", "ShowPrefsOnStart=False", "WorkMins=1",
    "BreakMins=30",    "PlayWorkSound=False",    "PlayBreakSound=False",
    "WorkSpeak=False", "BreakSpeak=False",       "WorkMsg=False",
    "BreakMsg=True",   "BreakMsgHasColour=True", "BreakMsgColour=#81EEFF"};
const QRgb kBreakColour = qRgb(0x81, 0xEE, 0xFF);

enum class Kind { Sway, Kwin, Gnome };

struct Compositor {
    const char* name;
    Kind kind;
    const char* program; // what must be installed
    const char* desktop; // XDG_CURRENT_DESKTOP of such a session
    // Whether the message is in the window list, where Alt+Tab reaches it
    // (elsewhere it is an unmanaged window, for the mouse only).
    bool switchable;
    // Whether the test can click (headless sway has no pointer).
    bool pointer;
};

// clang-format off
const Compositor kCompositors[] = {
    {"sway", Kind::Sway, "sway", "sway", false, false},
    {"kwin", Kind::Kwin, "kwin_wayland", "KDE", false, true},
    {"gnome", Kind::Gnome, "gnome-shell", "GNOME", true, true},
};
// clang-format on

struct Variant {
    const char* name;
    bool fullscreen;
};

const Variant kVariants[] = {{"normal", false}, {"fullscreen", true}};

QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& text,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text) == text.size() && file.setPermissions(permissions);
}

// A Wayland session on one compositor: the private desktop's bus and
// watcher, the compositor with its Xwayland, and the means to type, look at
// the screen and ask which window has the keyboard.
class Session {
public:
    explicit Session(const Compositor& compositor) : m_compositor(compositor) {}

    bool Start(QString* error) {
        if (!m_desktop.StartBus(error))
            return false;
        for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY"})
            m_desktop.SetEnvironment(QLatin1String(name), QString());
        m_desktop.SetEnvironment(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        m_desktop.SetEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"),
                                 QLatin1String(m_compositor.desktop));
        switch (m_compositor.kind) {
        case Kind::Sway:
            return StartSway(error);
        case Kind::Kwin:
            return StartKwin(error);
        case Kind::Gnome:
            return StartGnome(error);
        }
        return false;
    }

    PrivateDesktop& Desktop() { return m_desktop; }
    QString Log() const { return m_log; }

    // Types the letters, then Return when asked to.
    bool Type(const QString& text, bool enter) {
        switch (m_compositor.kind) {
        case Kind::Sway: {
            // A moment after wtype's keymap reaches the client, or its first
            // key may be lost.
            QStringList args{QStringLiteral("-s"), QStringLiteral("300"), text};
            if (enter)
                args << QStringLiteral("-k") << QStringLiteral("Return");
            return Succeeds(QStringLiteral("wtype"), args);
        }
        case Kind::Kwin: {
            QStringList args{text};
            if (enter)
                args << QStringLiteral("Return");
            return Succeeds(BinDir() + QStringLiteral("/fakeinput"), args);
        }
        case Kind::Gnome: {
            QString keys;
            for (const QChar c : text)
                keys += QString::number(c.unicode()) + QLatin1Char(',');
            if (enter)
                keys += QStringLiteral("0xff0d");
            return Eval(QStringLiteral("for (const k of [%1]) {"
                                       "  const t = imports.gi.GLib.get_monotonic_time();"
                                       "  global._typer.notify_keyval(t, k, 1);"
                                       "  global._typer.notify_keyval(t + 1000, k, 0); }"
                                       "true")
                            .arg(keys)) == QLatin1String("true");
        }
        }
        return false;
    }

    // A left click at this point of the screen, where the test can click.
    bool Click(QPoint at) {
        switch (m_compositor.kind) {
        case Kind::Sway:
            return false;
        case Kind::Kwin:
            return Succeeds(
                BinDir() + QStringLiteral("/fakeinput"),
                {QStringLiteral("click"), QString::number(at.x()), QString::number(at.y())});
        case Kind::Gnome:
            return Eval(QStringLiteral(
                            "const Clutter = imports.gi.Clutter;"
                            "if (!global._pointer) global._pointer = Clutter.get_default_backend()"
                            ".get_default_seat().create_virtual_device("
                            "Clutter.InputDeviceType.POINTER_DEVICE);"
                            "const t = imports.gi.GLib.get_monotonic_time();"
                            "global._pointer.notify_absolute_motion(t, %1, %2);"
                            "global._pointer.notify_button(t + 1000, 1, 1);"
                            "global._pointer.notify_button(t + 2000, 1, 0); true")
                            .arg(at.x())
                            .arg(at.y())) == QLatin1String("true");
        }
        return false;
    }

    // Alt+Tab, where the test can press it (GNOME Shell).
    bool SwitchWindow() {
        if (m_compositor.kind != Kind::Gnome)
            return false;
        return Eval(QStringLiteral(
                   "const GLib = imports.gi.GLib; const t = GLib.get_monotonic_time();"
                   "global._typer.notify_keyval(t, 0xffe9, 1);"
                   "global._typer.notify_keyval(t + 1000, 0xff09, 1);"
                   "global._typer.notify_keyval(t + 2000, 0xff09, 0);"
                   "global._typer.notify_keyval(t + 3000, 0xffe9, 0); true")) ==
               QLatin1String("true");
    }

    // Gives the window with this title the keyboard, as a click into it
    // does (sway gives it to each new window itself).
    void Activate(const QString& title) {
        switch (m_compositor.kind) {
        case Kind::Sway:
            return;
        case Kind::Kwin:
            KwinScript(QStringLiteral("workspace.clientList().filter(c => c.caption == '%1')"
                                      ".map(c => workspace.activeClient = c).length")
                           .arg(title));
            return;
        case Kind::Gnome:
            Eval(QStringLiteral("global.get_window_actors().map(a => a.meta_window)"
                                ".filter(w => w.get_title() == '%1')"
                                ".map(w => w.activate(global.get_current_time())).length")
                     .arg(title));
            return;
        }
    }

    // The title of the window that has the keyboard, as the compositor says.
    QString Focused() {
        switch (m_compositor.kind) {
        case Kind::Sway: {
            QString focused;
            const auto walk = [&](const auto& self, const QJsonObject& node) -> void {
                if (node.value(QStringLiteral("focused")).toBool())
                    focused = node.value(QStringLiteral("name")).toString();
                for (const char* list : {"nodes", "floating_nodes"}) {
                    for (const QJsonValue child : node.value(QLatin1String(list)).toArray())
                        self(self, child.toObject());
                }
            };
            walk(walk, QJsonDocument::fromJson(
                           m_desktop.Run(QStringLiteral("swaymsg"),
                                         {QStringLiteral("-t"), QStringLiteral("get_tree")}))
                           .object());
            return focused;
        }
        case Kind::Kwin:
            return KwinScript(QStringLiteral("workspace.activeClient ? "
                                             "workspace.activeClient.caption : ''"));
        case Kind::Gnome:
            // Not a window's while the overview is up.
            return Eval(QStringLiteral("!Main.overview.visible && global.display.focus_window ? "
                                       "global.display.focus_window.get_title() : ''"))
                .remove(QLatin1Char('"'));
        }
        return {};
    }

    // The compositor's windows, bottom to top, for a failure's message.
    QString Windows() {
        switch (m_compositor.kind) {
        case Kind::Sway:
            return QString::fromUtf8(m_desktop.Run(
                QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}));
        case Kind::Kwin:
            return KwinScript(QStringLiteral("Array.prototype.map.call(workspace.stackingOrder, "
                                             "c => c.caption).join(' | ')"));
        case Kind::Gnome:
            return Eval(
                QStringLiteral("global.get_window_actors().map(a => a.meta_window)"
                               ".map(w => w.get_title() + (w.has_focus() ? ' (focused)' : ''))"
                               ".join(' | ')"));
        }
        return {};
    }

    // The whole screen.
    QImage Screen() {
        const QString path = m_desktop.Root() + QStringLiteral("/screen.png");
        QFile::remove(path);
        switch (m_compositor.kind) {
        case Kind::Sway:
            m_desktop.Run(QStringLiteral("grim"), {path});
            return QImage(path);
        case Kind::Kwin:
            return KwinScreen();
        case Kind::Gnome: {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.gnome.Shell.Screenshot"),
                QStringLiteral("/org/gnome/Shell/Screenshot"),
                QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("Screenshot"));
            call << false << false << path;
            m_desktop.Bus().call(call, QDBus::Block, 10000);
            return QImage(path);
        }
        }
        return {};
    }

    // Starts the user's terminal, titled kTerminalTitle, which writes what is
    // typed into it to this file.
    bool StartTerminal(const QString& typed, bool fullscreen) {
        const QString shell = m_desktop.Root() + QStringLiteral("/typer.sh");
        if (!WriteFile(shell,
                       "#!/bin/sh\nprintf '\\033]0;" + kTerminalTitle.toUtf8() +
                           "\\007'\nexec cat > '" + typed.toUtf8() + "'\n",
                       QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        QStringList args{QStringLiteral("--shell=") + shell};
        if (fullscreen)
            args << QStringLiteral("--fullscreen");
        return m_desktop.StartHelper(QStringLiteral("weston-terminal"), args) != nullptr;
    }

private:
    bool Succeeds(const QString& program, const QStringList& args) {
        QProcess run;
        run.setProcessEnvironment(m_desktop.Environment());
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(program, args);
        return run.waitForFinished(10000) && run.exitStatus() == QProcess::NormalExit &&
               run.exitCode() == 0;
    }

    // The compositor's Wayland socket, once it is there.
    bool FindSocket(QString* error) {
        const QDir runtime(m_desktop.Environment().value(QStringLiteral("XDG_RUNTIME_DIR")));
        QString socket;
        const bool there = WaitUntil(
            [&] {
                const QStringList found =
                    runtime.entryList({QStringLiteral("wayland-*")}, QDir::System);
                for (const QString& name : found) {
                    if (!name.endsWith(QLatin1String(".lock")))
                        socket = name;
                }
                return !socket.isEmpty();
            },
            kWait);
        if (!there) {
            *error = QLatin1String(m_compositor.program) +
                     QStringLiteral(" made no Wayland socket; its log: ") + m_log;
            return false;
        }
        m_desktop.SetEnvironment(QStringLiteral("WAYLAND_DISPLAY"), socket);
        return true;
    }

    // The X display that a file names, once the compositor's client wrote it.
    bool ReadDisplay(const QString& file, QString* error) {
        if (!WaitUntil([&] { return FileText(file).trimmed().startsWith(':'); }, kWait)) {
            *error = QStringLiteral("no Xwayland display; the compositor's log: ") + m_log;
            return false;
        }
        m_desktop.SetEnvironment(QStringLiteral("DISPLAY"),
                                 QString::fromLocal8Bit(FileText(file).trimmed()));
        return true;
    }

    bool StartSway(QString* error) {
        const QString config = m_desktop.Root() + QStringLiteral("/sway.conf");
        WriteFile(config, "xwayland force\noutput * resolution 1280x1024\n");
        m_desktop.SetEnvironment(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        m_desktop.SetEnvironment(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        m_desktop.SetEnvironment(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        m_log = m_desktop.Root() + QStringLiteral("/sway.log");
        if (!m_desktop.StartHelper(QStringLiteral("sway"), {QStringLiteral("-c"), config}, m_log))
            return *error = QStringLiteral("sway did not start"), false;
        if (!FindSocket(error))
            return false;
        const QDir runtime(m_desktop.Environment().value(QStringLiteral("XDG_RUNTIME_DIR")));
        QStringList ipc;
        WaitUntil(
            [&] {
                ipc = runtime.entryList({QStringLiteral("sway-ipc.*")}, QDir::System);
                return !ipc.isEmpty();
            },
            kWait);
        if (ipc.isEmpty())
            return *error = QStringLiteral("sway has no IPC socket"), false;
        m_desktop.SetEnvironment(QStringLiteral("SWAYSOCK"), runtime.filePath(ipc.first()));
        // sway's own clients learn Xwayland's display.
        const QString display = m_desktop.Root() + QStringLiteral("/display");
        m_desktop.Run(
            QStringLiteral("swaymsg"),
            {QStringLiteral("exec"), QStringLiteral("echo $DISPLAY > '%1'").arg(display)});
        return ReadDisplay(display, error);
    }

    bool StartKwin(QString* error) {
        // The installed program carries a file capability, which may not be
        // allowed to run here: a copy carries none.
        const QString kwin = m_desktop.Root() + QStringLiteral("/kwin_wayland");
        if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")), kwin))
            return *error = QStringLiteral("cannot copy kwin_wayland"), false;
        m_desktop.SetEnvironment(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"),
                                 QStringLiteral("1"));
        m_desktop.SetEnvironment(QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"),
                                 QStringLiteral("1"));
        // What its scripts print goes to its log.
        m_desktop.SetEnvironment(QStringLiteral("QT_LOGGING_RULES"),
                                 QStringLiteral("kwin_scripting.debug=true"));
        m_log = m_desktop.Root() + QStringLiteral("/kwin.log");
        const QString display = m_desktop.Root() + QStringLiteral("/display");
        // KWin starts the command once Xwayland is up, with its display.
        if (!m_desktop.StartHelper(kwin,
                                   {QStringLiteral("--virtual"), QStringLiteral("--xwayland"),
                                    QStringLiteral("--width"), QStringLiteral("1280"),
                                    QStringLiteral("--height"), QStringLiteral("1024"),
                                    QStringLiteral("--socket"), QStringLiteral("wayland-kwin"),
                                    QStringLiteral("sh -c 'echo $DISPLAY > %1'").arg(display)},
                                   m_log))
            return *error = QStringLiteral("kwin_wayland did not start"), false;
        m_desktop.SetEnvironment(QStringLiteral("QT_LOGGING_RULES"), QString());
        return FindSocket(error) && ReadDisplay(display, error);
    }

    bool StartGnome(QString* error) {
        // GNOME Shell asks the system bus for several services: a private one
        // that lets everyone do everything.
        const QString systemBus = m_desktop.Root() + QStringLiteral("/system_bus");
        const QString config = m_desktop.Root() + QStringLiteral("/system.conf");
        WriteFile(config, "<busconfig><type>system</type><listen>unix:path=" + systemBus.toUtf8() +
                              "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                              "<allow user=\"*\"/><allow own=\"*\"/>"
                              "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                              "<allow eavesdrop=\"true\"/></policy></busconfig>");
        if (!m_desktop.StartHelper(
                QStringLiteral("dbus-daemon"),
                {QStringLiteral("--nofork"), QStringLiteral("--config-file=") + config}))
            return *error = QStringLiteral("the system bus did not start"), false;
        m_desktop.SetEnvironment(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                                 QStringLiteral("unix:path=") + systemBus);
        WaitUntil([&] { return QFileInfo::exists(systemBus); }, kWait);
        m_log = m_desktop.Root() + QStringLiteral("/gnome-shell.log");
        if (!m_desktop.StartHelper(QStringLiteral("gnome-shell"),
                                   {QStringLiteral("--headless"), QStringLiteral("--wayland"),
                                    QStringLiteral("--virtual-monitor"),
                                    QStringLiteral("1280x1024"), QStringLiteral("--unsafe-mode"),
                                    QStringLiteral("--wayland-display"),
                                    QStringLiteral("wayland-gnome")},
                                   m_log))
            return *error = QStringLiteral("gnome-shell did not start"), false;
        if (!WaitUntil([&] { return m_desktop.NameOnBus(QStringLiteral("org.gnome.Shell")); },
                       60000))
            return *error = QStringLiteral("GNOME Shell never came up: ") + m_log, false;
        if (!FindSocket(error))
            return false;
        // Its scripts run once it has started up.
        QString display;
        WaitUntil(
            [&] {
                display = Eval(QStringLiteral("imports.gi.GLib.getenv('DISPLAY')")).remove('"');
                return display.startsWith(QLatin1Char(':'));
            },
            kWait);
        const QString authority =
            Eval(QStringLiteral("imports.gi.GLib.getenv('XAUTHORITY')")).remove('"');
        if (!display.startsWith(QLatin1Char(':')))
            return *error = QStringLiteral("GNOME Shell runs no Xwayland: ") + display, false;
        m_desktop.SetEnvironment(QStringLiteral("DISPLAY"), display);
        m_desktop.SetEnvironment(QStringLiteral("XAUTHORITY"), authority);
        // It starts in its overview, whose search takes what is typed: out
        // of it, once it has started up.
        if (!WaitUntil(
                [&] {
                    return Eval(QStringLiteral("if (!Main.layoutManager._startingUp)"
                                               "  Main.overview.hide();"
                                               "!Main.layoutManager._startingUp && "
                                               "!Main.overview.visible")) == QLatin1String("true");
                },
                kWait))
            return *error = QStringLiteral("GNOME Shell stays in its overview"), false;
        // A keyboard to type with; its first key may be lost.
        Eval(QStringLiteral("const Clutter = imports.gi.Clutter;"
                            "const seat = Clutter.get_default_backend().get_default_seat();"
                            "global._typer = seat.create_virtual_device("
                            "Clutter.InputDeviceType.KEYBOARD_DEVICE);"
                            "const t = imports.gi.GLib.get_monotonic_time();"
                            "global._typer.notify_keyval(t, 0xffe1, 1);"
                            "global._typer.notify_keyval(t + 1000, 0xffe1, 0); true"));
        return true;
    }

    // GNOME Shell's answer to a piece of script, as text.
    QString Eval(const QString& script) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
            QStringLiteral("org.gnome.Shell"), QStringLiteral("Eval"));
        call << script;
        const QDBusMessage reply = m_desktop.Bus().call(call, QDBus::Block, 10000);
        return reply.arguments().value(1).toString();
    }

    // Runs a KWin script that prints the expression's value, and reads it
    // from KWin's log.
    QString KwinScript(const QString& expression) {
        const QString marker = QStringLiteral("answer-%1:").arg(++m_scripts);
        const QString script = m_desktop.Root() + QStringLiteral("/query.js");
        WriteFile(script, QStringLiteral("print('%1' + (%2));\n").arg(marker, expression).toUtf8());
        const auto kwinCall = [&](const QString& path, const QString& interface,
                                  const QString& member, const QVariantList& args) {
            QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), path,
                                                               interface, member);
            call.setArguments(args);
            return m_desktop.Bus().call(call, QDBus::Block, 10000);
        };
        const QString plugin = QStringLiteral("orvanti-query-%1").arg(m_scripts);
        kwinCall(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
                 QStringLiteral("loadScript"), {script, plugin});
        kwinCall(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
                 QStringLiteral("start"), {});
        QString answer;
        WaitUntil(
            [&] {
                const QString log = QString::fromUtf8(FileText(m_log));
                const qsizetype at = log.lastIndexOf(marker);
                if (at < 0)
                    return false;
                answer = log.mid(at + marker.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
                if (answer.endsWith(QLatin1Char('"')))
                    answer.chop(1);
                return true;
            },
            5000);
        kwinCall(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
                 QStringLiteral("unloadScript"), {plugin});
        return answer;
    }

    // KWin's screenshot of its one screen: raw pixels through a pipe, which
    // KWin closes once it has written them.
    QImage KwinScreen() {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            return {};
        QVariantMap about;
        {
            // The message holds a copy of the pipe's end while it lives.
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
                QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureActiveScreen"));
            call << QVariantMap() << QVariant::fromValue(QDBusUnixFileDescriptor(pipe[1]));
            ::close(pipe[1]);
            const QDBusMessage reply = m_desktop.Bus().call(call, QDBus::Block, 10000);
            about = qdbus_cast<QVariantMap>(reply.arguments().value(0));
        }
        QFile reader;
        QByteArray pixels;
        if (reader.open(pipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            pixels = reader.readAll();
        else
            ::close(pipe[0]);
        const int width = about.value(QStringLiteral("width")).toInt();
        const int height = about.value(QStringLiteral("height")).toInt();
        const int stride = about.value(QStringLiteral("stride")).toInt();
        const auto format = QImage::Format(about.value(QStringLiteral("format")).toInt());
        if (width <= 0 || pixels.size() < qsizetype(stride) * height)
            return {};
        return QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride,
                      format)
            .copy();
    }

    const Compositor& m_compositor;
    PrivateDesktop m_desktop;
    QString m_log;
    int m_scripts = 0;
};

// Where the message's colour is on screen (its window's inside), and how
// much of it there is.
struct Coloured {
    qsizetype pixels = 0;
    QRect area;
};

Coloured FindColour(const QImage& screen) {
    const QImage image = screen.convertToFormat(QImage::Format_RGB32);
    Coloured found;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (kBreakColour & 0xFFFFFF)) {
                ++found.pixels;
                found.area |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

// The user the cases run as when started as root (sway runs no root client).
const char* const kUser = "nobody";

// Copies the file, or the folder with all it holds, to the target path.
bool CopyInto(const QString& from, const QString& to) {
    const QFileInfo source(from);
    if (!source.isDir())
        return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!CopyInto(entry.filePath(), to + QLatin1Char('/') + entry.fileName()))
            return false;
    }
    return true;
}

// As root: runs the current case again as kUser, its output passed on, and
// reports how it went; false as any other user (the case runs as it is).
// The build may lie in a folder kUser cannot enter (a checkout under a
// private folder): what the case runs is copied, in the build's layout, to a
// folder of its own that kUser can read, and run from there.
bool RanAsUser() {
    if (::geteuid() != 0)
        return false;
    const passwd* user = ::getpwnam(kUser);
    if (!user) {
        ADD_FAILURE() << "no user " << kUser;
        return true;
    }
    QTemporaryDir copy;
    const QString root = copy.path();
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString helper =
        root + QStringLiteral("/lib/orvanti-dozel/") + QFileInfo(AudioHelperPath()).fileName();
    bool copied = QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup) &&
                  CopyInto(exe, root + QStringLiteral("/bin/") + QFileInfo(exe).fileName()) &&
                  CopyInto(ProgramPath(), root + QStringLiteral("/bin/orvanti-dozel")) &&
                  CopyInto(BinDir() + QStringLiteral("/sni-watcher"),
                           root + QStringLiteral("/bin/sni-watcher")) &&
                  CopyInto(AudioHelperPath(), helper) &&
                  CopyInto(ResourceDir(), root + QStringLiteral("/share/orvanti-dozel"));
    for (const char* script : {"a11ytree.py", "orca_alone.py"})
        copied = copied && CopyInto(ScriptDir() + QLatin1Char('/') + QLatin1String(script),
                                    root + QStringLiteral("/scripts/") + QLatin1String(script));
    if (QFileInfo::exists(BinDir() + QStringLiteral("/fakeinput")))
        copied = copied && CopyInto(BinDir() + QStringLiteral("/fakeinput"),
                                    root + QStringLiteral("/bin/fakeinput"));
    if (!copied) {
        ADD_FAILURE() << "could not copy the build to " << root.toStdString();
        return true;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVANTI_TEST_EXE"), root + QStringLiteral("/bin/orvanti-dozel"));
    env.insert(QStringLiteral("ORVANTI_TEST_AUDIO_HELPER"), helper);
    env.insert(QStringLiteral("ORVANTI_TEST_RESOURCE_DIR"),
               root + QStringLiteral("/share/orvanti-dozel"));
    env.insert(QStringLiteral("ORVANTI_TEST_BIN_DIR"), root + QStringLiteral("/bin"));
    env.insert(QStringLiteral("ORVANTI_TEST_SCRIPT_DIR"), root + QStringLiteral("/scripts"));
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=%1").arg(user->pw_uid),
               QStringLiteral("--regid=%1").arg(user->pw_gid), QStringLiteral("--clear-groups"),
               root + QStringLiteral("/bin/") + QFileInfo(exe).fileName(),
               QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    EXPECT_TRUE(run.waitForFinished(600000));
    EXPECT_EQ(run.exitCode(), 0) << "the case failed as " << kUser;
    return true;
}

class Wayland : public ::testing::TestWithParam<std::tuple<Compositor, Variant>> {};

TEST_P(Wayland, BreakMessageIsSeenAndLeavesTheKeysToTheUsersWindow) {
    const Compositor& compositor = std::get<0>(GetParam());
    const Variant& variant = std::get<1>(GetParam());
    QStringList programs{QLatin1String(compositor.program), QStringLiteral("Xwayland"),
                         QStringLiteral("weston-terminal"), QStringLiteral("setpriv")};
    if (compositor.kind == Kind::Sway)
        programs << QStringLiteral("swaymsg") << QStringLiteral("wtype") << QStringLiteral("grim");
    for (const QString& program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            GTEST_SKIP() << program.toStdString() << " is not installed";
    }
    if (compositor.kind == Kind::Kwin &&
        !QFileInfo::exists(BinDir() + QStringLiteral("/fakeinput")))
        GTEST_SKIP() << "fakeinput was not built (libwayland-dev, plasma-wayland-protocols)";

    if (RanAsUser())
        return;

    Session session(compositor);
    QString error;
    ASSERT_TRUE(session.Start(&error)) << error.toStdString();
    PrivateDesktop& desktop = session.Desktop();

    // The user's terminal, where what they type is written to a file.
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    const QString typed = folder.filePath(QStringLiteral("typed"));
    ASSERT_TRUE(session.StartTerminal(typed, variant.fullscreen));
    ASSERT_TRUE(WaitUntil(
        [&] {
            session.Activate(kTerminalTitle);
            return session.Focused() == kTerminalTitle;
        },
        kWait))
        << "the terminal never had the keyboard; " << session.Focused().toStdString() << " has it";

    desktop.WriteSettings(kSettings);
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));
    ASSERT_TRUE(session.Type(QStringLiteral("before"), false));

    // The work minute ends: the message is on screen, as the colour shows.
    const QImage before = session.Screen();
    ASSERT_FALSE(before.isNull()) << "no screenshot";
    const qsizetype shownAlready = FindColour(before).pixels;
    // Most of the 387 x 146 window is its colour.
    const qsizetype enough = shownAlready + 387 * 146 / 2;
    const auto seen = [&] {
        return FindColour(session.Screen()).pixels >= enough;
    };
    const bool appeared = WaitUntil(seen, 90000, 500);
    QElapsedTimer shown;
    shown.start();
    const QString shot = folder.filePath(QStringLiteral("screen.png"));
    session.Screen().save(shot);
    EXPECT_TRUE(appeared) << "the message is not on screen; see " << shot.toStdString()
                          << ", the compositor's log " << session.Log().toStdString();
    if (!appeared) {
        EXPECT_TRUE(desktop.Terminate(kWait));
        return;
    }

    // The keys go on to the terminal, Return included, while the message
    // stays up.
    ASSERT_TRUE(session.Type(QStringLiteral("after"), true));
    EXPECT_TRUE(WaitUntil([&] { return FileText(typed) == "beforeafter\n"; }, kWait))
        << "the terminal got \"" << FileText(typed).toStdString() << "\"";
    EXPECT_EQ(session.Focused(), kTerminalTitle) << session.Windows().toStdString();
    EXPECT_TRUE(seen()) << "the message went away (the Return meant for the terminal?)";

    if (compositor.switchable && !variant.fullscreen) {
        // A keyboard user switches to it and answers it there.
        ASSERT_TRUE(session.SwitchWindow());
        EXPECT_TRUE(WaitUntil([&] { return session.Focused() == kTitle; }, kWait))
            << "Alt+Tab does not reach the message; " << session.Focused().toStdString()
            << " has the keyboard";
        ASSERT_TRUE(session.Type(QString(), true));
        EXPECT_TRUE(WaitUntil([&] { return !seen(); }, kAnswered, 200))
            << "Return in the message did not close it";
    } else if (compositor.pointer && !variant.fullscreen) {
        // A click on OK closes it (the button is centred, 31 pixels above
        // the window's bottom edge).
        const QRect area = FindColour(session.Screen()).area;
        ASSERT_TRUE(session.Click(QPoint(area.center().x(), area.bottom() - 30)));
        EXPECT_TRUE(WaitUntil([&] { return !seen(); }, kAnswered, 200))
            << "a click on OK did not close it; see " << shot.toStdString();
    } else {
        // Nobody answers it: it stays on screen, above the terminal, until
        // it closes itself 30 seconds after it came.
        EXPECT_TRUE(WaitUntil([&] { return !seen(); }, 45000, 1000))
            << "the message did not close itself";
        EXPECT_GE(shown.elapsed(), 25000) << "the message left the screen early";
    }

    // A window the user asks for does take the keyboard; but sway opens
    // every new window, the user's own too, behind a full-screen one.
    if (compositor.kind != Kind::Sway || !variant.fullscreen) {
        ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Preferences")));
        // The message has gone: the program's window with the keyboard is the
        // preferences window.
        EXPECT_TRUE(WaitUntil([&] { return session.Focused().startsWith(kTitle); }, kWait))
            << "the preferences window did not take the keyboard; "
            << session.Focused().toStdString()
            << " has it; the windows: " << session.Windows().toStdString() << "; see "
            << folder.filePath(QStringLiteral("preferences.png")).toStdString();
        if (HasFailure())
            session.Screen().save(folder.filePath(QStringLiteral("preferences.png")));
    }

    EXPECT_TRUE(desktop.Terminate(kWait));
    if (!HasFailure())
        folder.setAutoRemove(true);
}

// A screen reader reads the message that takes no focus on Wayland too,
// where it is an unmanaged window (sway): the toolkit's accessibility bridge
// does not depend on the window system. Orca runs without speech; its debug
// log records each text it speaks.
TEST(ScreenReaderOnWayland, ReadsTheBreakMessageThatTakesNoFocus) {
    for (const char* program :
         {"sway", "swaymsg", "Xwayland", "weston-terminal", "orca", "setpriv"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            GTEST_SKIP() << program << " is not installed";
    }
    if (RanAsUser())
        return;
    Session session(kCompositors[0]);
    QString error;
    ASSERT_TRUE(session.Start(&error)) << error.toStdString();
    PrivateDesktop& desktop = session.Desktop();
    desktop.SetEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));

    // Orca's log stays for a person to read when the check fails.
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    const QString log = desktop.StartScreenReader(folder.path(), &error);
    ASSERT_FALSE(log.isEmpty()) << error.toStdString();

    ASSERT_TRUE(session.StartTerminal(folder.filePath(QStringLiteral("typed")), false));
    ASSERT_TRUE(WaitUntil([&] { return session.Focused() == kTerminalTitle; }, kWait))
        << "the terminal never had the keyboard";
    desktop.WriteSettings(kSettings);
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));

    const QByteArray spoken = "SPEECH OUTPUT: '";
    const QByteArray text = "Time to take a break from this computer!";
    const auto said = [&] {
        for (const QByteArray& line : FileText(log).split('\n')) {
            if (line.contains(spoken) && line.contains(text))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(WaitUntil(said, 90000))
        << "Orca did not read the message; its log: " << log.toStdString();
    EXPECT_EQ(session.Focused(), kTerminalTitle);
    if (!HasFailure())
        folder.setAutoRemove(true);
    EXPECT_TRUE(desktop.Terminate(kWait));
}

// Where the program's windows go, as a user starts it on sway: X11 through
// Xwayland unless they chose a platform, Wayland when there is no X11.
struct PlatformCase {
    const char* name;
    const char* platform; // QT_QPA_PLATFORM; null: unset
    const char* display;  // DISPLAY; null: Xwayland's
    const char* shell;    // how sway holds the preferences window
};

// clang-format off
const PlatformCase kPlatformCases[] = {
    {"chosen", nullptr, nullptr, "xwayland"},
    {"user_wayland", "wayland", nullptr, "xdg_shell"},
    {"user_xcb", "xcb", nullptr, "xwayland"},
    {"no_x11_server", nullptr, ":99999", "xdg_shell"},
};
// clang-format on

void PrintTo(const PlatformCase& row, std::ostream* out) {
    *out << row.name;
}

class Platform : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(Platform, WindowsGoWhereTheUserOrTheProgramChose) {
    const PlatformCase& row = GetParam();
    for (const char* program : {"sway", "swaymsg", "Xwayland", "setpriv"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            GTEST_SKIP() << program << " is not installed";
    }
    if (RanAsUser())
        return;
    Session session(kCompositors[0]);
    QString error;
    ASSERT_TRUE(session.Start(&error)) << error.toStdString();
    PrivateDesktop& desktop = session.Desktop();
    if (row.platform)
        desktop.SetEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(row.platform));
    if (row.display)
        desktop.SetEnvironment(QStringLiteral("DISPLAY"), QLatin1String(row.display));
    desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=False"});
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Preferences")));
    QString shell;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto walk = [&](const auto& self, const QJsonObject& node) -> void {
                if (node.value(QStringLiteral("name")).toString().startsWith(kTitle))
                    shell = node.value(QStringLiteral("shell")).toString();
                for (const char* list : {"nodes", "floating_nodes"}) {
                    for (const QJsonValue child : node.value(QLatin1String(list)).toArray())
                        self(self, child.toObject());
                }
            };
            walk(walk, QJsonDocument::fromJson(session.Windows().toUtf8()).object());
            return shell == QLatin1String(row.shell);
        },
        kWait))
        << "the preferences window is held as \"" << shell.toStdString() << "\"";
    EXPECT_TRUE(desktop.Terminate(kWait));
}

INSTANTIATE_TEST_SUITE_P(Choices, Platform, ::testing::ValuesIn(kPlatformCases),
                         [](const ::testing::TestParamInfo<PlatformCase>& info) {
                             return std::string(info.param.name);
                         });

void PrintTo(const Compositor& compositor, std::ostream* out) {
    *out << compositor.name;
}

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

std::string CaseName(const ::testing::TestParamInfo<Wayland::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Compositors, Wayland,
                         ::testing::Combine(::testing::ValuesIn(kCompositors),
                                            ::testing::ValuesIn(kVariants)),
                         CaseName);

} // namespace
