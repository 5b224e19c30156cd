#include "app/startup.h"

#include "app/app.h"
#include "app/commandline.h"
#include "app/singleinstance.h"
#include "base/quit.h"
#include "base/resources.h"
#include "base/safefile.h"
#include "base/translation.h"
#include "platform/loginitems.h"
#include "platform/unaskedwindow.h"
#include "settings/preferenceswindow.h"
#include "settings/prefs.h"
#include "tray/chosenstatusitem.h"
#include "widgets/accessibility.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char* kNoDisplay =
    "orvanti-dozel: no display is available; it needs a graphical desktop session.\n";

// While the application object connects to the display, a failure there is
// reported in one plain line and exits with status 1 instead of aborting.
QString g_displayProblem;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool platform = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg) {
        // One line: what failed, and the display's own reason when known.
        QString line = QStringLiteral("orvanti-dozel: cannot use the display");
        if (!g_displayProblem.isEmpty())
            line += QStringLiteral(" (") + g_displayProblem + QLatin1Char(')');
        line += QStringLiteral("; it needs a graphical desktop session.");
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
        _exit(1);
    }
    if (platform) {
        // Kept for the one line above, should the start fail.
        if (g_displayProblem.isEmpty())
            g_displayProblem = text.simplified();
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// SIGTERM, SIGINT and SIGHUP (the terminal or the session going away) take
// the same orderly quit as the menu's Quit: the handler only writes a byte
// that the event loop reads.
int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

void WatchQuitSignals(QObject* owner) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
        char byte;
        [[maybe_unused]] const auto got = ::read(g_signalPipe[0], &byte, 1);
        Quit::DoQuit();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace

int Startup::Run(int argc, char* argv[]) {
    if (const auto status = CommandLine::Handle(argc, argv))
        return *status;
    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY") ||
                            qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                            qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }

    UnaskedWindow::ChoosePlatform();
    QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    UnaskedWindow::ForgetPlatform();
    // The program lives in the tray; closing its windows does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // How the desktop knows our windows: the name gives X11's WM_CLASS
    // whatever the executable is called (the desktop entry's
    // StartupWMClass), the desktop file name matches windows to the entry on
    // Wayland, and every window carries the program's icon.
    QCoreApplication::setApplicationName(QStringLiteral("orvanti-dozel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvanti-dozel"));
    QApplication::setWindowIcon(Pictures::AppIcon());
    Translation::Load();
    // What screen readers are told of our own controls, before any is made.
    Accessibility::Install();

    // One copy per user: a second start hands over to the running one.
    SingleInstance instance;
    QString message;
    if (instance.Claim(&message) != SingleInstance::Outcome::First) {
        std::fprintf(stderr, "orvanti-dozel: %s\n", qPrintable(message));
        return 0;
    }
    // Only this copy saves now: what a killed save left behind can go.
    SupPrefs::RemoveLeftovers();
    SafeFile::RemoveLeftovers(LoginItems::AutostartFile());

    App app(std::make_unique<ChosenStatusItem>());
    WatchQuitSignals(&app);
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &app, &App::ShowPreferences);
    // The session is over when its bus goes.
    QObject::connect(&instance, &SingleInstance::SessionEnded, &app, &Quit::DoQuit);
    // Every way of quitting ends here: the preferences window is closed (and
    // stores the settings when it was loaded) before the program goes.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [] {
        Quit::SetQuitting();
        PreferencesWindow::CloseAtQuit();
    });
    QTimer::singleShot(0, &app, &App::Event_Open);
    return QApplication::exec();
}
