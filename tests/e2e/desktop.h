#pragma once

#include <QDBusConnection>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

// The program under test and where it should find its files: the build
// tree's by default; ORVANTI_TEST_EXE, ORVANTI_TEST_RESOURCE_DIR and
// ORVANTI_TEST_AUDIO_HELPER point them elsewhere (an installed or unpacked copy).
QString ProgramPath();
QString ResourceDir();
QString AudioHelperPath();
// The build's folder of programs (the tray watcher, the test tools).
QString BinDir();
// The folder of the tests' own scripts (the accessibility tree, Orca).
QString ScriptDir();

// Polls cond until it holds or timeoutMs pass, keeping events flowing. Most
// conditions run a helper program (xdotool, xprop) to look, so the default
// interval is long enough that the looking does not load the machine; a
// check that times what it sees asks for a shorter one.
constexpr int kPollMs = 100;
bool WaitUntil(const std::function<bool()>& cond, int timeoutMs, int pollMs = kPollMs);

// A private desktop for one test: Xvfb on a free display, a private D-Bus
// session bus with a StatusNotifierWatcher, a settings folder of its own and a
// recording xdg-open first on PATH. Extra variables (an audio server's, say)
// can be added before the program is launched. Everything it starts, it stops.
class PrivateDesktop {
public:
    PrivateDesktop();
    ~PrivateDesktop();

    // Starts Xvfb, the bus and (unless told not to: a desktop without a
    // status area) the watcher. On failure, error says why.
    bool Start(QString* error, bool withWatcher = true);
    // The same without Xvfb: the bus and the watcher only, for a desktop
    // whose display server (a Wayland compositor) the test starts itself.
    bool StartBus(QString* error);

    // Starts a helper (a panel, a compositor) in the private desktop. It is
    // stopped, by its own handle, before the bus and the display.
    QProcess* StartHelper(const QString& program, const QStringList& args);
    // The same, its output and error output going to this file.
    QProcess* StartHelper(const QString& program, const QStringList& args, const QString& log);
    // The desktop's own folder (its settings, runtime and home folders are in it).
    QString Root() const { return m_root.path(); }
    // Whether this name has an owner on the private bus.
    bool NameOnBus(const QString& name);
    // A real window manager (openbox) on the display, for what only one
    // shows: frames, title-bar buttons, the actions it allows. Call after
    // Start; it is stopped with the desktop.
    bool StartWindowManager(QString* error);
    // The same with another window manager: its program and arguments.
    bool StartWindowManager(QString* error, const QString& program, const QStringList& args);
    // An XEmbed system tray (a tint2 panel holding only a tray), for the
    // program's fallback where no StatusNotifierWatcher runs.
    bool StartXEmbedTray(QString* error);

    // The environment the program runs in.
    QProcessEnvironment Environment() const { return m_env; }
    void SetEnvironment(const QString& name, const QString& value) { m_env.insert(name, value); }

    QString ConfigHome() const;
    QString SettingsFile() const;
    QString AutostartFile() const;
    QString Display() const { return m_display; }
    QString BusAddress() const { return m_busAddress; }
    QDBusConnection& Bus() { return m_bus; }

    // Writes the settings file with exactly these lines (each ended by "\n").
    void WriteSettings(const QStringList& lines) const;
    QByteArray ReadSettings() const;

    // Starts the built program (or the given copy of it) in the private
    // desktop.
    bool Launch(const QString& program = QString());
    QProcess& Program() { return *m_program; }
    qint64 ProgramPid() const;
    // Waits for the program to end; true when it did.
    bool WaitForExit(int timeoutMs);
    // Asks the program to quit with SIGTERM and waits for it.
    bool Terminate(int timeoutMs);

    // Ends the session bus, as the end of a login session does.
    void StopBus();
    // Every item the watcher holds ("service/path"), whether or not its
    // program still runs.
    QStringList RegisteredItems();

    // The program's tray item ("service/path"), once it registered.
    QString Item() const;
    // Waits for the item to register with our watcher or, when the desktop
    // runs its own (a panel), for its name on the bus.
    bool WaitForItem(int timeoutMs);
    // The title field of the item's ToolTip property.
    QString ToolTip();
    // The same, of the item at this bus name and path.
    QString ToolTipOf(const QString& service, const QString& path);
    bool WaitForToolTip(const QString& title, int timeoutMs);
    // The top level of the item's menu, in order; separators as "-".
    QStringList MenuLabels();
    // The id the menu gives its top-level entry with this label; -1 when
    // there is none.
    int MenuIdOf(const QString& label);
    // Chooses the menu entry with this label through the dbusmenu Event call.
    bool ChooseMenuEntry(const QString& label);

    // X windows whose title is exactly this text (mapped ones only).
    QStringList WindowsTitled(const QString& title);
    bool WaitForWindow(const QString& title, int timeoutMs);
    // What a window manager is told a window is: a dialog (the message
    // windows, About) or a plain window (the preferences).
    enum class WindowKind { Dialog, Plain };
    // The first window of this kind titled one of these, once there is one;
    // empty when none came within timeoutMs.
    QString WaitForWindowOfKind(const QStringList& titles, WindowKind kind, int timeoutMs);
    bool WaitForNoWindow(const QString& title, int timeoutMs);
    // Focuses the window and types the key (xdotool key names: Return, ...).
    bool PressKey(const QString& windowId, const QString& key);
    // Clicks the left mouse button at this point of the window.
    bool ClickAt(const QString& windowId, int x, int y);
    // The program's mapped windows (by WM_CLASS), including menus and the
    // tray icon's own window.
    QStringList ProgramWindows();
    // One property of a window as xprop prints it ("NAME(TYPE) = ..."), or
    // empty text when it is not set.
    QString WindowProperty(const QString& windowId, const QString& property);
    // A window's size on screen.
    QSize WindowSize(const QString& windowId);
    // Saves a screenshot of the whole screen.
    bool Screenshot(const QString& pngPath);

    // What a screen reader finds of the program over the accessibility bus
    // (tests/e2e/a11ytree.py). The program shows itself there when it is
    // launched after ExposeToScreenReaders.
    void ExposeToScreenReaders();
    // The program's windows, each with its role, name, description and
    // controls; empty while the program is not (yet) on the bus.
    QJsonArray ScreenReaderWindows();
    // The first window named `shows`, or one of whose controls' names or
    // texts begins with it, once there is one; an empty object when there
    // is none after timeoutMs.
    QJsonObject WaitForScreenReaderWindow(const QString& shows, int timeoutMs);
    // Does what a screen reader's user does to the first showing control of
    // this name (in the window of that name, when one is given); false when
    // there is no such control or action.
    bool PressControl(const QString& name, const QString& action = QStringLiteral("Press"),
                      const QString& window = QString());

    // Starts Orca, the screen reader, without speech, writing its debug log
    // (each text it speaks, a line at a time) to folder/orca.log, which it
    // returns; waits until Orca has started. Empty on failure, error says why.
    QString StartScreenReader(const QString& folder, QString* error);

    // What the program asked the desktop to open, one entry per call.
    QStringList OpenedUrls() const;

    // Runs a helper command in the private desktop and returns its output.
    QByteArray Run(const QString& program, const QStringList& args, int timeoutMs = 10000);

private:
    bool StartBus(QString* error, bool withWatcher);
    bool StartProcess(QProcess* process, const QString& program, const QStringList& args,
                      QByteArray* firstLine, QString* error);
    QVariant ItemProperty(const QString& service, const QString& path, const QString& name);
    // Stops, by process id, every process that the bus started for a name
    // (services it activated) and that is still connected.
    void StopBusServices();

    QTemporaryDir m_root;
    QProcessEnvironment m_env;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_dbus;
    std::unique_ptr<QProcess> m_watcher;
    std::unique_ptr<QProcess> m_windowManager;
    std::unique_ptr<QProcess> m_tray;
    std::unique_ptr<QProcess> m_program;
    std::vector<std::unique_ptr<QProcess>> m_helpers;
    QString m_display;
    QString m_busAddress;
    QString m_connectionName;
    QDBusConnection m_bus;
    QStringList m_items;
};
