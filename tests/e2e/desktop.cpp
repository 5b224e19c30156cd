/*
 * Builds a private X11 desktop for end-to-end tests: a folder tree under m_root with config,
 * runtime, home and bin folders, an Xvfb display, a private session bus with a status-notifier
 * watcher, and on request a window manager, a tray panel and a screen reader. Every child process
 * inherits m_env, which the constructor fills and Start and StartBus extend with DISPLAY and
 * DBUS_SESSION_BUS_ADDRESS, so those must run before Launch or any helper. The tray item found by
 * WaitForItem is the key for the tooltip and menu queries made over m_bus. Windows are found and
 * driven by running xdotool and xprop, and screen-reader views through a Python script. The
 * destructor stops the processes roughly in the reverse of their start order.
 */
#include "desktop.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace {
// Returns the environment variable when it is set and non-empty, else the fallback, so an exported
// but empty variable still leaves the default in force.
QString Override(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}
} // namespace

// This and the next four locate the program, its resources, the audio helper, the built binaries
// and the test scripts; each uses a compile-time default that its own environment variable
// overrides.
QString ProgramPath() {
    return Override("ORVANTI_TEST_EXE", QStringLiteral(ORVANTI_EXE));
}

QString ResourceDir() {
    return Override("ORVANTI_TEST_RESOURCE_DIR", QStringLiteral(ORVANTI_RESOURCE_DIR));
}

QString AudioHelperPath() {
    return Override("ORVANTI_TEST_AUDIO_HELPER", QStringLiteral(ORVANTI_AUDIO_HELPER));
}

QString BinDir() {
    return Override("ORVANTI_TEST_BIN_DIR", QStringLiteral(ORVANTI_BIN_DIR));
}

// The default is the folder of this source file, taken from __FILE__ at compile time, so the
// scripts are looked for beside the test sources.
QString ScriptDir() {
    return Override("ORVANTI_TEST_SCRIPT_DIR",
                    QFileInfo(QStringLiteral(__FILE__)).dir().absolutePath());
}

// cond is tried before the deadline is checked, so it runs at least once even with a zero timeout.
// Between tries, pending Qt events get up to 20 ms so queued signals and D-Bus replies are
// delivered, then the thread sleeps pollMs.
bool WaitUntil(const std::function<bool()>& cond, int timeoutMs, int pollMs) {
    // Per QDeadlineTimer, a negative timeoutMs never expires, so the wait then lasts until cond
    // holds.
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (cond())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(pollMs); // polling interval, not a wait for an outcome
    }
}

namespace {
// Numbers every PrivateDesktop made in this process so each gets its own connection name (e2e-1,
// e2e-2, ...); QDBusConnection names are shared across the process, so reusing one would hand a
// new desktop the old connection.
int g_connections = 0;

// Null or already stopped processes are skipped; otherwise SIGTERM, up to 5 s to exit, then
// SIGKILL and another 5 s wait.
void StopProcess(std::unique_ptr<QProcess>& process) {
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}
} // namespace

// Only prepares folders and the environment; no process starts until Start or StartBus. m_bus
// starts out unconnected until StartBus connects it.
PrivateDesktop::PrivateDesktop()
    : m_env(QProcessEnvironment::systemEnvironment()),
      m_connectionName(QStringLiteral("e2e-%1").arg(++g_connections)),
      m_bus(QDBusConnection(QString())) {
    const QString root = m_root.path();
    QDir().mkpath(root + QStringLiteral("/config"));
    QDir().mkpath(root + QStringLiteral("/runtime"));
    // The runtime folder is made owner-only (0700), the mode the XDG base-directory rules require
    // of XDG_RUNTIME_DIR.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(root + QStringLiteral("/bin"));
    QDir().mkpath(root + QStringLiteral("/home"));

    // xdg-open that only writes down what it was asked to open.
    const QString opener = root + QStringLiteral("/bin/xdg-open");
    QFile script(opener);
    if (script.open(QIODevice::WriteOnly)) {
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" +
                     (root + QStringLiteral("/opened.log")).toLocal8Bit() + "\"\nexit 0\n");
        script.close();
        // Made executable only after close, once the whole script is on disk.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Config, runtime data and home all point into the tree, so the program's settings and sockets
    // stay inside this desktop and never touch the user's.
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    m_env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    m_env.insert(QStringLiteral("PATH"), root + QStringLiteral("/bin:") + m_env.value("PATH"));
    // In English whatever the machine's language; a test that wants another
    // sets it.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        m_env.remove(QLatin1String(name));
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed first;
    // C.UTF-8 then gives English messages while text stays UTF-8.
    m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Plain X11 desktop: no desktop-specific platform theme, no Wayland.
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                             "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "SESSION_MANAGER"})
        m_env.remove(QLatin1String(name));
}

// The program is killed outright, and helpers are stopped newest first. StopBusServices has to run
// while m_bus is still connected, because it asks the bus daemon for its clients. The display goes
// last, since the panel, window manager and others are its clients.
PrivateDesktop::~PrivateDesktop() {
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(5000);
    }
    while (!m_helpers.empty()) {
        StopProcess(m_helpers.back());
        m_helpers.pop_back();
    }
    StopBusServices();
    if (m_bus.isConnected())
        QDBusConnection::disconnectFromBus(m_connectionName);
    StopProcess(m_tray);
    StopProcess(m_windowManager);
    StopProcess(m_watcher);
    StopProcess(m_dbus);
    StopProcess(m_xvfb);
}

// Starts a daemon with m_env and returns the first line it prints on stdout, trimmed; the daemons
// here use that line to report their display number, bus address or readiness. It allows 10 s to
// start and 20 s for the line, and fails early if the process exits. On failure, error names the
// program and whatever it wrote to stderr.
bool PrivateDesktop::StartProcess(QProcess* process, const QString& program,
                                  const QStringList& args, QByteArray* firstLine, QString* error) {
    process->setProcessEnvironment(m_env);
    process->setReadChannel(QProcess::StandardOutput);
    process->start(program, args);
    if (!process->waitForStarted(10000)) {
        *error = program + QStringLiteral(" did not start: ") + process->errorString();
        return false;
    }
    QDeadlineTimer deadline(20000);
    // canReadLine needs a newline, so a partial line keeps the loop waiting.
    while (!process->canReadLine()) {
        if (deadline.hasExpired() || process->state() == QProcess::NotRunning) {
            *error = program + QStringLiteral(" printed nothing: ") +
                     QString::fromLocal8Bit(process->readAllStandardError());
            return false;
        }
        process->waitForReadyRead(200);
    }
    *firstLine = process->readLine().trimmed();
    return true;
}

bool PrivateDesktop::Start(QString* error, bool withWatcher) {
    QByteArray line;
    m_xvfb = std::make_unique<QProcess>();
    // -displayfd 1: Xvfb picks a free display and prints its number.
    // -noreset: the server does not reset (and refuse clients meanwhile) each
    // time its last client leaves.
    if (!StartProcess(m_xvfb.get(), QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                       QStringLiteral("-noreset")},
                      &line, error))
        return false;
    // E.g. a line "99" becomes ":99". Putting it in m_env gives every later child, including the
    // bus daemon and watcher, this display.
    m_display = QLatin1Char(':') + QString::fromLatin1(line);
    m_env.insert(QStringLiteral("DISPLAY"), m_display);
    // The display is in use once a client has been served by it.
    const bool served = WaitUntil(
        [&] {
            // A fresh xdotool each try; exit code 0 means the server accepted and answered a
            // client.
            QProcess probe;
            probe.setProcessEnvironment(m_env);
            probe.start(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
            return probe.waitForFinished(5000) && probe.exitCode() == 0;
        },
        10000);
    if (!served) {
        *error = QStringLiteral("Xvfb on ") + m_display + QStringLiteral(" serves no client");
        return false;
    }
    // With withWatcher false no sni-watcher runs, and WaitForItem then looks for the item by its
    // bus name instead of reading the watcher's output.
    return StartBus(error, withWatcher);
}

// The overload that always starts the watcher.
bool PrivateDesktop::StartBus(QString* error) {
    return StartBus(error, true);
}

// --print-address=1 writes the bus address to stdout, where StartProcess reads it as the first
// line.
bool PrivateDesktop::StartBus(QString* error, bool withWatcher) {
    QByteArray line;
    m_dbus = std::make_unique<QProcess>();
    if (!StartProcess(m_dbus.get(), QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")},
                      &line, error))
        return false;
    m_busAddress = QString::fromLatin1(line);
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);

    // m_watcher is created even when withWatcher is false, so WaitForItem and the destructor find
    // a process that is not running rather than a null one.
    m_watcher = std::make_unique<QProcess>();
    if (withWatcher &&
        !StartProcess(m_watcher.get(), BinDir() + QStringLiteral("/sni-watcher"), {}, &line, error))
        return false;
    // The watcher's first line must be exactly "ready"; any other line is passed on as the error.
    if (withWatcher && line != "ready") {
        *error = QStringLiteral("sni-watcher: ") + QString::fromLatin1(line);
        return false;
    }

    // Connects under this desktop's own connection name; every later bus query from this object
    // goes through m_bus.
    m_bus = QDBusConnection::connectToBus(m_busAddress, m_connectionName);
    if (!m_bus.isConnected()) {
        *error = QStringLiteral("cannot connect to the private bus");
        return false;
    }
    return true;
}

// The overload with no log file.
QProcess* PrivateDesktop::StartHelper(const QString& program, const QStringList& args) {
    return StartHelper(program, args, QString());
}

// Without a log, stdout is thrown away and stderr passes through to the test's stderr; with a log,
// both channels are merged into that file. The returned process is owned by m_helpers and lives
// until the destructor. On a failed start it returns nullptr, and the process is dropped with no
// entry in m_helpers.
QProcess* PrivateDesktop::StartHelper(const QString& program, const QStringList& args,
                                      const QString& log) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_env);
    if (log.isEmpty()) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
    } else {
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardOutputFile(log);
    }
    process->start(program, args);
    if (!process->waitForStarted(10000))
        return nullptr;
    m_helpers.push_back(std::move(process));
    return m_helpers.back().get();
}

// Asks the bus daemon whether any connection owns the name; an error reply or a 5 s timeout counts
// as false.
bool PrivateDesktop::NameOnBus(const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    call << name;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

// Ends the processes that the bus daemon itself launched for this bus. It lists the unique
// connections, maps each to its PID, and leaves out this test, the watcher, Xvfb, the bus daemon
// and any direct child of this test. The rest get SIGTERM, and SIGKILL after 5 s.
void PrivateDesktop::StopBusServices() {
    if (!m_bus.isConnected())
        return;
    const auto busCall = [&](const QString& member, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), member);
        call.setArguments(args);
        return m_bus.call(call, QDBus::Block, 5000);
    };
    // What is still on the bus now was started by the bus itself: ours have
    // gone already.
    QList<qint64> ours{QCoreApplication::applicationPid()};
    for (const auto* process : {m_watcher.get(), m_xvfb.get(), m_dbus.get()}) {
        if (process)
            ours << process->processId();
    }
    QList<pid_t> services;
    const QStringList names =
        busCall(QStringLiteral("ListNames"), {}).arguments().value(0).toStringList();
    for (const QString& name : names) {
        // Only unique names such as ":1.5" stand for connections; well-known names would just
        // repeat the PID of a connection already listed.
        if (!name.startsWith(QLatin1Char(':')))
            continue;
        const QDBusMessage reply = busCall(QStringLiteral("GetConnectionUnixProcessID"), {name});
        const qint64 pid = reply.arguments().value(0).toLongLong();
        // A PID of 0 or less means the lookup failed; a PID already in services comes from a
        // connection that opened more than once.
        if (pid <= 0 || ours.contains(pid) || services.contains(pid_t(pid)))
            continue;
        // Our own children (an audio server a test started) are stopped by
        // whoever started them.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray text = stat.readAll();
            // The stat line reads "pid (comm) state ppid ...". comm may itself hold spaces or ')',
            // so parsing starts after the last ')', and +2 skips ") ". E.g. "1234 (a b) S 1000
            // ..." gives "S 1000 ...", whose field 1 is the parent PID 1000.
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.value(1).toLongLong() == QCoreApplication::applicationPid())
                continue;
        }
        services << pid_t(pid);
    }
    // All signals are sent before any wait, so services shut down side by side, and only ones that
    // linger cost up to 5 s each.
    for (const pid_t pid : services)
        ::kill(pid, SIGTERM);
    for (const pid_t pid : services) {
        const QString proc = QStringLiteral("/proc/%1").arg(pid);
        // A process counts as gone once its /proc entry vanishes; if that takes longer than 5 s it
        // gets SIGKILL.
        if (!WaitUntil([&] { return !QFileInfo::exists(proc); }, 5000))
            ::kill(pid, SIGKILL);
    }
}

// The default window manager, with session management turned off.
bool PrivateDesktop::StartWindowManager(QString* error) {
    return StartWindowManager(error, QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
}

// Starting only proves the binary launched. Readiness is the _NET_SUPPORTING_WM_CHECK property on
// the root window, which xprop reports as "window id # ..." once set; the wait allows up to 20 s.
bool PrivateDesktop::StartWindowManager(QString* error, const QString& program,
                                        const QStringList& args) {
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(m_env);
    m_windowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager->start(program, args);
    if (!m_windowManager->waitForStarted(10000)) {
        *error = program + QStringLiteral(" did not start: ") + m_windowManager->errorString();
        return false;
    }
    // An EWMH window manager names itself on the root window once it runs.
    const bool up = WaitUntil(
        [&] {
            return Run(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains("window id");
        },
        20000);
    if (!up)
        *error = program + QStringLiteral(" never took the display");
    return up;
}

// Writes a tint2 config into the tree, then waits up to 20 s for a visible window whose class is
// exactly tint2 (anchored regex).
bool PrivateDesktop::StartXEmbedTray(QString* error) {
    const QString config = m_root.path() + QStringLiteral("/tint2rc");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write ") + config;
        return false;
    }
    // A panel along the bottom that holds nothing but the system tray.
    file.write("panel_items = S\n"
               "panel_size = 100% 32\n"
               "panel_position = bottom center horizontal\n"
               "panel_background_id = 0\n"
               "systray_padding = 4 2 4\n"
               "systray_icon_size = 24\n");
    file.close();
    m_tray = std::make_unique<QProcess>();
    m_tray->setProcessEnvironment(m_env);
    m_tray->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_tray->start(QStringLiteral("tint2"), {QStringLiteral("-c"), config});
    if (!m_tray->waitForStarted(10000)) {
        *error = QStringLiteral("tint2 did not start: ") + m_tray->errorString();
        return false;
    }
    const bool up = WaitUntil(
        [&] {
            // An empty result means no match, but also that xdotool failed or timed out, since Run
            // gives an empty array in those cases too.
            return !Run(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--class"), QStringLiteral("^tint2$")})
                        .trimmed()
                        .isEmpty();
        },
        20000);
    if (!up)
        *error = QStringLiteral("the tint2 panel never showed");
    return up;
}

QString PrivateDesktop::ConfigHome() const {
    return m_root.path() + QStringLiteral("/config");
}

// Lies under ConfigHome, the folder given to the program as XDG_CONFIG_HOME in the constructor.
QString PrivateDesktop::SettingsFile() const {
    return ConfigHome() + QStringLiteral("/Orvanti/orvanti-dozel.prefs");
}

QString PrivateDesktop::AutostartFile() const {
    return ConfigHome() + QStringLiteral("/autostart/orvanti-dozel.desktop");
}

// Replaces the whole file and ends each entry with a newline; it creates the folder first, and
// does nothing if the file can't be opened.
void PrivateDesktop::WriteSettings(const QStringList& lines) const {
    QDir().mkpath(ConfigHome() + QStringLiteral("/Orvanti"));
    QFile file(SettingsFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QString& line : lines)
        file.write(line.toUtf8() + '\n');
}

// Empty when the file is missing or unreadable.
QByteArray PrivateDesktop::ReadSettings() const {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clears m_items so that Item never returns a registration from an earlier run. An empty program
// means ProgramPath. Replacing m_program destroys the earlier QProcess, which ends that run if it
// is still going.
bool PrivateDesktop::Launch(const QString& program) {
    m_items.clear();
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(m_env);
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(program.isEmpty() ? ProgramPath() : program, {});
    return m_program->waitForStarted(10000);
}

// Returns 0 before any Launch; QProcess also reports 0 once the program has stopped.
qint64 PrivateDesktop::ProgramPid() const {
    return m_program ? m_program->processId() : 0;
}

// True at once when nothing was launched.
bool PrivateDesktop::WaitForExit(int timeoutMs) {
    if (!m_program)
        return true;
    return WaitUntil([&] { return m_program->state() == QProcess::NotRunning; }, timeoutMs);
}

// Sends SIGTERM so the program can shut down in its own way; it never escalates to SIGKILL, and
// returns whether the program exited within timeoutMs.
bool PrivateDesktop::Terminate(int timeoutMs) {
    if (!m_program || m_program->state() == QProcess::NotRunning)
        return true;
    ::kill(pid_t(m_program->processId()), SIGTERM);
    return WaitForExit(timeoutMs);
}

// Disconnecting m_bus first means later bus queries from this object fail and give empty results,
// and the destructor's StopBusServices then returns at once.
void PrivateDesktop::StopBus() {
    if (m_bus.isConnected())
        QDBusConnection::disconnectFromBus(m_connectionName);
    StopProcess(m_dbus);
}

// Reads the watcher's RegisteredStatusNotifierItems property; an error reply or a timeout gives an
// empty list.
QStringList PrivateDesktop::RegisteredItems() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierWatcher")
         << QStringLiteral("RegisteredStatusNotifierItems");
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps the value in a variant, so the QDBusVariant is unwrapped first and the inner D-Bus
    // array is then cast to a string list.
    return qdbus_cast<QStringList>(reply.arguments().first().value<QDBusVariant>().variant());
}

QString PrivateDesktop::Item() const {
    // The watcher prints each registration; the newest one of this launch.
    return m_items.isEmpty() ? QString() : m_items.last();
}

// Uses one of two sources. While the watcher runs, it reads its "item <service/path>" lines and
// keeps them all for Item. Otherwise it scans the bus names for one carrying the program's PID and
// forms the item from it. m_items is cleared only by Launch, so once an item is known later calls
// return true at once.
bool PrivateDesktop::WaitForItem(int timeoutMs) {
    if (!m_watcher || m_watcher->state() == QProcess::NotRunning) {
        // A panel's watcher: find the item by its name, which holds our id.
        const QString prefix = QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(ProgramPid());
        return WaitUntil(
            [&] {
                QDBusMessage call = QDBusMessage::createMethodCall(
                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
                const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
                for (const QString& name : reply.arguments().value(0).toStringList()) {
                    if (name.startsWith(prefix)) {
                        m_items = {name + QStringLiteral("/StatusNotifierItem")};
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
    }
    return WaitUntil(
        [&] {
            // Takes only whole lines; a partial line stays buffered for the next try.
            while (m_watcher->canReadLine()) {
                const QByteArray line = m_watcher->readLine().trimmed();
                if (line.startsWith("item "))
                    m_items.append(QString::fromLatin1(line.mid(5)));
            }
            // Waits up to 20 ms for more output only when nothing is buffered, so the outer poll
            // neither spins nor stalls.
            if (m_watcher->bytesAvailable() == 0)
                m_watcher->waitForReadyRead(20);
            return !m_items.isEmpty();
        },
        timeoutMs);
}

// Properties.Get on the StatusNotifierItem interface at the given service and path; returns the
// unwrapped value, or an invalid QVariant on error.
QVariant PrivateDesktop::ItemProperty(const QString& service, const QString& path,
                                      const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierItem") << name;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// Splits the item at its first '/': "org.kde.StatusNotifierItem-4321-1/StatusNotifierItem" gives
// that bus name and the path "/StatusNotifierItem". Empty when no item is known.
QString PrivateDesktop::ToolTip() {
    const QString item = Item();
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return ToolTipOf(item.left(slash), item.mid(slash));
}

// Returns only the title, yet walks the whole structure, because QDBusArgument is read in
// sequence: the icon name and the pixmaps have to be consumed to reach it. Returns empty when the
// property is missing or is not a structure.
QString PrivateDesktop::ToolTipOf(const QString& service, const QString& path) {
    // (sa(iiay)ss): icon name, icon pixmaps, title, description.
    const QVariant value = ItemProperty(service, path, QStringLiteral("ToolTip"));
    if (!value.canConvert<QDBusArgument>())
        return QString();
    const QDBusArgument arg = value.value<QDBusArgument>();
    QString iconName, title, description;
    arg.beginStructure();
    arg >> iconName;
    arg.beginArray();
    // Each pixmap (width, height, bytes) is read and thrown away.
    while (!arg.atEnd()) {
        int w = 0, h = 0;
        QByteArray bytes;
        arg.beginStructure();
        arg >> w >> h >> bytes;
        arg.endStructure();
    }
    arg.endArray();
    arg >> title >> description;
    arg.endStructure();
    return title;
}

bool PrivateDesktop::WaitForToolTip(const QString& title, int timeoutMs) {
    return WaitUntil([&] { return ToolTip() == title; }, timeoutMs);
}

namespace {
// One top-level menu entry: its dbusmenu id, its label, and whether it is a separator.
struct MenuEntry {
    int id = 0;
    QString label;
    bool separator = false;
};

// GetLayout's reply: (u (ia{sv}av)); the top level's children are wanted.
QList<MenuEntry> ParseLayout(const QDBusMessage& reply) {
    // Argument 0 of the reply is the layout revision and argument 1 the root node. Only the root's
    // direct children are returned; their own children are read only to keep the stream aligned.
    // Anything short of a reply with both arguments gives an empty list.
    QList<MenuEntry> entries;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return entries;
    const QDBusArgument root = reply.arguments().at(1).value<QDBusArgument>();
    int rootId = 0;
    QVariantMap rootProps;
    root.beginStructure();
    root >> rootId >> rootProps;
    root.beginArray();
    while (!root.atEnd()) {
        QDBusVariant child;
        root >> child;
        const QDBusArgument node = child.variant().value<QDBusArgument>();
        MenuEntry entry;
        QVariantMap props;
        node.beginStructure();
        node >> entry.id >> props;
        node.beginArray();
        while (!node.atEnd()) {
            QDBusVariant grandchild;
            node >> grandchild;
        }
        node.endArray();
        node.endStructure();
        entry.separator =
            props.value(QStringLiteral("type")).toString() == QLatin1String("separator");
        entry.label = props.value(QStringLiteral("label")).toString();
        // An entry with no "visible" property counts as shown; only an explicit false drops it.
        if (props.contains(QStringLiteral("visible")) &&
            !props.value(QStringLiteral("visible")).toBool())
            continue;
        entries.append(entry);
    }
    root.endArray();
    root.endStructure();
    return entries;
}

// The service is the item up to its first '/'; with no '/', left(-1) uses the whole string. The
// menu path is always /MenuBar. The arguments ask for parent 0 (the root), depth -1 (every level)
// and an empty property list (all properties).
QList<MenuEntry> Layout(QDBusConnection& bus, const QString& item) {
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    QDBusMessage call = QDBusMessage::createMethodCall(item.left(slash), QStringLiteral("/MenuBar"),
                                                       QStringLiteral("com.canonical.dbusmenu"),
                                                       QStringLiteral("GetLayout"));
    call << 0 << -1 << QStringList();
    return ParseLayout(bus.call(call, QDBus::Block, 5000));
}
} // namespace

// Separators show as "-", so a test can check where they fall among the labels.
QStringList PrivateDesktop::MenuLabels() {
    QStringList labels;
    for (const MenuEntry& entry : Layout(m_bus, Item()))
        labels << (entry.separator ? QStringLiteral("-") : entry.label);
    return labels;
}

// The first non-separator with that exact label wins; -1 when there is none or the layout call
// failed.
int PrivateDesktop::MenuIdOf(const QString& label) {
    for (const MenuEntry& entry : Layout(m_bus, Item())) {
        if (!entry.separator && entry.label == label)
            return entry.id;
    }
    return -1;
}

// Sends a "clicked" event with data 0 and timestamp 0. send does not wait for a reply, so true
// only means the message was queued; the test has to wait for its effect.
bool PrivateDesktop::ChooseMenuEntry(const QString& label) {
    const QString item = Item();
    const int id = MenuIdOf(label);
    if (id < 0)
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        item.left(item.indexOf(QLatin1Char('/'))), QStringLiteral("/MenuBar"),
        QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
    call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QVariant(0))) << 0u;
    return m_bus.send(call);
}

// Returns stdout only; the exit code is ignored. On a timeout the process is killed and the result
// is empty, the same as a run that printed nothing.
QByteArray PrivateDesktop::Run(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(m_env);
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

// The title is escaped and anchored, so only an exact whole-title match counts: "Time (left)"
// becomes "^Time \(left\)$". Returns one window id per output line.
QStringList PrivateDesktop::WindowsTitled(const QString& title) {
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    const QByteArray out =
        Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern});
    return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool PrivateDesktop::WaitForWindow(const QString& title, int timeoutMs) {
    return WaitUntil([&] { return !WindowsTitled(title).isEmpty(); }, timeoutMs);
}

// Titles are tried in the order given, and the first visible window whose _NET_WM_WINDOW_TYPE
// includes DIALOG exactly when kind is Dialog is returned; an empty string means none appeared
// before the timeout.
QString PrivateDesktop::WaitForWindowOfKind(const QStringList& titles, WindowKind kind,
                                            int timeoutMs) {
    QString found;
    WaitUntil(
        [&] {
            for (const QString& title : titles) {
                for (const QString& id : WindowsTitled(title)) {
                    const bool dialog = WindowProperty(id, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                                            .contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG"));
                    if (dialog == (kind == WindowKind::Dialog)) {
                        found = id;
                        return true;
                    }
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool PrivateDesktop::WaitForNoWindow(const QString& title, int timeoutMs) {
    return WaitUntil([&] { return WindowsTitled(title).isEmpty(); }, timeoutMs);
}

bool PrivateDesktop::PressKey(const QString& windowId, const QString& key) {
    // There is no window manager: give the window the input focus directly,
    // then type through XTEST as a keyboard would.
    QProcess focus;
    // Focus and keystroke are two separate xdotool runs; a failed focus step stops before any key
    // is sent.
    focus.setProcessEnvironment(m_env);
    focus.start(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), windowId});
    if (!focus.waitForFinished(10000) || focus.exitCode() != 0)
        return false;
    QProcess type;
    type.setProcessEnvironment(m_env);
    type.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    return type.waitForFinished(10000) && type.exitCode() == 0;
}

// x and y are relative to the window's top-left corner; one xdotool run moves the pointer there
// and clicks the left button.
bool PrivateDesktop::ClickAt(const QString& windowId, int x, int y) {
    QProcess click;
    click.setProcessEnvironment(m_env);
    click.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                            windowId, QString::number(x), QString::number(y),
                                            QStringLiteral("click"), QStringLiteral("1")});
    return click.waitForFinished(10000) && click.exitCode() == 0;
}

// Visible windows whose class is exactly orvanti-dozel, one id per line of xdotool output.
QStringList PrivateDesktop::ProgramWindows() {
    const QByteArray out = Run(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--class"), QStringLiteral("^orvanti-dozel$")});
    return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Returns xprop's whole trimmed line, including the property name, so callers test it with
// contains; it is empty when xprop reports the property not found or the window missing.
QString PrivateDesktop::WindowProperty(const QString& windowId, const QString& property) {
    const QString out = QString::fromUtf8(
        Run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, property}));
    return out.contains(QStringLiteral("not found")) || out.contains(QStringLiteral("no such"))
               ? QString()
               : out.trimmed();
}

// Reads the WIDTH= and HEIGHT= lines of xdotool's shell output; a missing line leaves that side at
// QSize's default of -1.
QSize PrivateDesktop::WindowSize(const QString& windowId) {
    const QString out =
        QString::fromLatin1(Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                            QStringLiteral("--shell"), windowId}));
    QSize size;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("WIDTH=")))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

// Captures the whole root window with ImageMagick's import, which picks the file format from the
// path's extension; allows 20 s.
bool PrivateDesktop::Screenshot(const QString& pngPath) {
    QProcess process;
    process.setProcessEnvironment(m_env);
    process.start(QStringLiteral("import"),
                  {QStringLiteral("-window"), QStringLiteral("root"), pngPath});
    return process.waitForFinished(20000) && process.exitCode() == 0;
}

namespace {
// The accessibility-tree script is looked for in the script folder (ScriptDir).
QString ScreenReaderScript() {
    return ScriptDir() + QStringLiteral("/a11ytree.py");
}
const QString kApplication = QStringLiteral("orvanti-dozel");

// The window named `shows`, or one of whose controls shows it (as the start
// of its name or text), or an empty object.
QJsonObject WindowShowing(const QJsonArray& windows, const QString& shows) {
    for (const QJsonValue& window : windows) {
        // The window's own name must match exactly; a control only needs its text or name to begin
        // with shows. Windows are checked in order and the first hit wins.
        if (window[QLatin1String("name")].toString() == shows)
            return window.toObject();
        for (const QJsonValue& control : window[QLatin1String("controls")].toArray()) {
            if (control[QLatin1String("text")].toString().startsWith(shows) ||
                control[QLatin1String("name")].toString().startsWith(shows))
                return window.toObject();
        }
    }
    return {};
}
} // namespace

// This only changes m_env, so it must come before Launch to reach the program.
void PrivateDesktop::ExposeToScreenReaders() {
    m_env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

// Runs the script for the program's application name and takes the "windows" array from its JSON
// output; a timeout or unparsable output gives an empty array.
QJsonArray PrivateDesktop::ScreenReaderWindows() {
    const QByteArray out =
        Run(QStringLiteral("/usr/bin/python3"), {ScreenReaderScript(), kApplication}, 30000);
    return QJsonDocument::fromJson(out).object().value(QLatin1String("windows")).toArray();
}

// Each try runs the whole script again, so one try can take up to 30 s, and the actual wait can
// run past timeoutMs.
QJsonObject PrivateDesktop::WaitForScreenReaderWindow(const QString& shows, int timeoutMs) {
    QJsonObject found;
    WaitUntil(
        [&] {
            found = WindowShowing(ScreenReaderWindows(), shows);
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

// Passes the control name, the action and, when given, the window to the script; success is exit
// code 0 within 30 s.
bool PrivateDesktop::PressControl(const QString& name, const QString& action,
                                  const QString& window) {
    QStringList args{ScreenReaderScript(), kApplication, name, action};
    if (!window.isEmpty())
        args << window;
    QProcess act;
    act.setProcessEnvironment(m_env);
    act.start(QStringLiteral("/usr/bin/python3"), args);
    return act.waitForFinished(30000) && act.exitCode() == 0;
}

QStringList PrivateDesktop::OpenedUrls() const {
    QFile log(m_root.path() + QStringLiteral("/opened.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Starts Orca with its own preferences folder and a debug log in the given folder, with speech
// off, as a helper stopped by the destructor. It returns the log path once the log says "Startup
// complete", or an empty string with error set.
QString PrivateDesktop::StartScreenReader(const QString& folder, QString* error) {
    const QString log = folder + QStringLiteral("/orca.log");
    // Orca's own preferences, with a customization that writes its log a
    // line at a time: otherwise what it said stays in its buffer until it
    // quits.
    const QString prefs = folder + QStringLiteral("/prefs");
    QFile custom(prefs + QStringLiteral("/orca-customizations.py"));
    if (!QDir().mkpath(prefs) || !custom.open(QIODevice::WriteOnly) ||
        custom.write("import orca.debug\n"
                     "if orca.debug.debugFile:\n"
                     "    orca.debug.debugFile.reconfigure(line_buffering=True)\n") <= 0) {
        *error = QStringLiteral("cannot write ") + custom.fileName();
        return {};
    }
    custom.close();
    // Orca runs beside other tests' copies (orca_alone.py).
    const QString orca = ScriptDir() + QStringLiteral("/orca_alone.py");
    if (!StartHelper(QStringLiteral("/usr/bin/python3"),
                     {orca, QStringLiteral("--user-prefs"), prefs, QStringLiteral("--debug-file"),
                      log, QStringLiteral("--disable"), QStringLiteral("speech")})) {
        *error = QStringLiteral("Orca did not start");
        return {};
    }
    // The whole log is read again on each try; startup may take up to 90 s.
    const bool up = WaitUntil(
        [&] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("Startup complete");
        },
        90000);
    if (!up) {
        *error = QStringLiteral("Orca did not start; its log: ") + log;
        return {};
    }
    return log;
}
