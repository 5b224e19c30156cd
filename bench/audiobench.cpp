// Announcements in the built program on private desktops, side by side:
//   - with an audio server, both cores kept busy during the first switch;
//   - without an audio server;
//   - with an audio server and 1 MB break and work texts.
// Prints how soon each message window follows its switch, and the program's
// resident memory at idle and after the announcements (and its audio
// helper's, which ends after a while of idleness).
//
// The delays are timed from events, not from polling: the switch is the
// moment the program's tray item announces its new title on the bus (the
// title changes at the switch, before anything is announced), and the window
// is the moment the X server maps a window of that title. Each desktop is
// watched by two threads of its own that only wait for these, so a busy
// machine or the other desktops do not blur the figures. The delay a poll of
// the three desktops in turn sees is printed beside it, for comparison.
// Usage: audiobench [announcements] (5 by default; about a minute each).

#include "benchsupport.h"
#include "desktop.h"
#include "pulse.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace BenchSupport;

namespace {

// The audio helper the program started, or 0.
qint64 HelperOf(qint64 pid) {
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        if (!line.contains("(orvanti-dozel-a"))
            continue;
        if (line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong() == pid)
            return entry.toLongLong();
    }
    return 0;
}

// The one clock every figure is read from.
QElapsedTimer g_clock;

double Now() {
    return g_clock.nsecsElapsed() / 1e9;
}

// What happened on one desktop, each with the time it was seen.
struct Events {
    std::mutex lock;
    std::vector<std::pair<double, QString>> titles; // the tray item's new titles
    std::vector<double> windowsMapped;              // windows of the program's title
};

// Hears the tray item's title signal on a thread of its own.
class TitleListener : public QObject {
    Q_OBJECT
public:
    explicit TitleListener(std::shared_ptr<Events> events) : m_events(std::move(events)) {}

public slots:
    void OnLabel(const QString& title, const QString&) {
        const double at = Now();
        std::lock_guard<std::mutex> guard(m_events->lock);
        m_events->titles.emplace_back(at, title);
    }

private:
    std::shared_ptr<Events> m_events;
};

// The title of an X window (_NET_WM_NAME, else WM_NAME).
QString WindowTitle(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netName, xcb_atom_t utf8) {
    for (const auto& [property, type] :
         {std::pair{netName, utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(0)}}) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            x,
            xcb_get_property(x, 0, window, property,
                             type ? type : xcb_atom_t(XCB_GET_PROPERTY_TYPE_ANY), 0, 256),
            nullptr);
        if (!reply)
            continue;
        const QString title =
            QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
        free(reply);
        if (!title.isEmpty())
            return title;
    }
    return QString();
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Watches the display for windows of this title being mapped, until the
// display goes away. No window manager runs there, so every top-level
// window is a child of the root window.
void WatchWindows(const QString& display, const QString& title, std::shared_ptr<Events> events) {
    xcb_connection_t* x = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = Atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(x, "UTF8_STRING");
    xcb_flush(x);
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const double at = Now();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (WindowTitle(x, map->window, netName, utf8) == title) {
                std::lock_guard<std::mutex> guard(events->lock);
                events->windowsMapped.push_back(at);
            }
        }
        free(event);
    }
    xcb_disconnect(x);
}

struct Run {
    const char* name;
    PrivateDesktop desktop;
    bool inBreak = false;
    int switches = 0;
    double switchedAt = -1;
    bool windowSeen = false;
    double idleRss = -1;
    std::shared_ptr<Events> events = std::make_shared<Events>();
    int reported = 0; // switches whose delays were printed
    std::vector<double> polledDelays;
    std::vector<double> delays;
};

// The switches the title signals show, as times.
std::vector<double> Switches(Events& events) {
    std::lock_guard<std::mutex> guard(events.lock);
    std::vector<double> switches;
    bool inBreak = false;
    for (const auto& [at, title] : events.titles) {
        const bool nowBreak = title.startsWith(QLatin1String("Break"));
        if (nowBreak != inBreak)
            switches.push_back(at);
        inBreak = nowBreak;
    }
    return switches;
}

// The first window mapped at or after the time, or -1.
double WindowAfter(Events& events, double at) {
    std::lock_guard<std::mutex> guard(events.lock);
    for (double mapped : events.windowsMapped)
        if (mapped >= at)
            return mapped;
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int announcements = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    QString error;
    PrivatePulse pulse;
    if (!PrivatePulse::Available(&error) || !pulse.Start(&error)) {
        std::fprintf(stderr, "no audio server: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir root;
    QFile config(root.filePath(QStringLiteral("client.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write("autospawn = no\n");
    config.close();

    std::vector<std::unique_ptr<Run>> runs;
    for (const char* name : {"busy cores", "no audio server", "1 MB texts"}) {
        auto run = std::make_unique<Run>();
        run->name = name;
        if (!run->desktop.Start(&error)) {
            std::fprintf(stderr, "no desktop: %s\n", qPrintable(error));
            return 1;
        }
        runs.push_back(std::move(run));
    }
    const QString big = LongText(1'000'000);
    for (auto& run : runs) {
        const bool huge = run.get() == runs[2].get();
        run->desktop.WriteSettings(
            {"FirstTime=False", "ShowPrefsOnStart=False", "AddToLogInItems=False", "WorkMins=1",
             "BreakMins=1", "PlayBreakSound=True", "BreakSound=Glass", "BreakVolume=100",
             "BreakMsg=True", "BreakCustom=" + (huge ? big : QString()), "BreakSpeak=True",
             "PlayWorkSound=True", "WorkSound=Tink", "WorkVolume=50", "WorkMsg=True",
             "WorkCustom=" + (huge ? big : QString()), "WorkSpeak=True"});
        // No speech service is started for the program: the built-in voice
        // speaks, as on most desktops.
        const QString speechd = run->desktop.ConfigHome() + QStringLiteral("/speech-dispatcher");
        QDir().mkpath(speechd);
        QFile conf(speechd + QStringLiteral("/speechd.conf"));
        if (conf.open(QIODevice::WriteOnly))
            conf.write("DisableAutoSpawn\n");
        conf.close();
        const QMap<QString, QString> audio = pulse.ClientVariables();
        for (const char* name : {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_SINK"})
            run->desktop.SetEnvironment(QLatin1String(name), audio.value(QLatin1String(name)));
    }
    runs[1]->desktop.SetEnvironment(QStringLiteral("PULSE_SERVER"),
                                    QStringLiteral("unix:") +
                                        root.filePath(QStringLiteral("none")));
    runs[1]->desktop.SetEnvironment(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());

    // The listeners wait on threads of their own from before the start.
    g_clock.start();
    const QString title = QStringLiteral("Orvanti Dozel");
    QThread listening;
    listening.start();
    std::vector<std::unique_ptr<TitleListener>> listeners;
    for (auto& run : runs) {
        auto listener = std::make_unique<TitleListener>(run->events);
        listener->moveToThread(&listening);
        if (!run->desktop.Bus().connect(QString(), QStringLiteral("/StatusNotifierItem"),
                                        QStringLiteral("org.kde.StatusNotifierItem"),
                                        QStringLiteral("XAyatanaNewLabel"), listener.get(),
                                        SLOT(OnLabel(QString, QString)))) {
            std::fprintf(stderr, "%s: cannot listen to the tray item\n", run->name);
            return 1;
        }
        listeners.push_back(std::move(listener));
        // Ends when the desktop's display does.
        std::thread(WatchWindows, run->desktop.Display(), title, run->events).detach();
    }

    for (auto& run : runs)
        if (!run->desktop.Launch() || !run->desktop.WaitForItem(20000)) {
            std::fprintf(stderr, "%s: the program did not start\n", run->name);
            return 1;
        }
    const double started = Now();
    std::printf("%d announcements, one a minute; the first about a minute from now\n",
                announcements);
    std::fflush(stdout);

    // Both cores busy from shortly before the first switch until its window.
    std::vector<std::unique_ptr<QProcess>> burners;
    bool burnt = false;
    auto now = [&] {
        return Now() - started;
    };
    bool done = false;
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
        if (!burnt && now() > 45 && Switches(*runs[0]->events).empty()) {
            burnt = true;
            for (auto& run : runs)
                run->idleRss = StatusMiB(run->desktop.ProgramPid(), "VmRSS:");
            for (int i = 0; i < QThread::idealThreadCount(); ++i) {
                auto burner = std::make_unique<QProcess>();
                burner->start(QStringLiteral("sh"), {"-c", "while :; do :; done"});
                burners.push_back(std::move(burner));
            }
        }
        if (!burners.empty()) {
            const std::vector<double> switches = Switches(*runs[0]->events);
            if (!switches.empty() && WindowAfter(*runs[0]->events, switches[0]) >= 0) {
                for (auto& burner : burners) {
                    burner->kill();
                    burner->waitForFinished(5000);
                }
                burners.clear();
            }
        }
        done = true;
        for (auto& run : runs) {
            // The same delays, seen by polling the desktops in turn.
            const bool nowBreak = run->desktop.ToolTip().startsWith(QLatin1String("Break"));
            if (nowBreak != run->inBreak) {
                run->inBreak = nowBreak;
                run->switches++;
                run->switchedAt = Now();
                run->windowSeen = false;
            }
            if (run->switchedAt >= 0 && !run->windowSeen && run->desktop.WaitForWindow(title, 0)) {
                run->windowSeen = true;
                run->polledDelays.push_back(Now() - run->switchedAt);
            }
            // The timed delays, printed once both are known.
            const std::vector<double> switches = Switches(*run->events);
            while (run->reported < int(switches.size()) &&
                   run->reported < int(run->polledDelays.size())) {
                const double at = switches[run->reported];
                const double mapped = WindowAfter(*run->events, at);
                if (mapped < 0)
                    break;
                const double delay = mapped - at;
                run->delays.push_back(delay);
                std::printf("%-16s announcement %d: message window %.2f s after the switch "
                            "(polled: %.2f s)%s\n",
                            run->name, run->reported + 1, delay, run->polledDelays[run->reported],
                            run->reported == 0 && run.get() == runs[0].get() ? ", both cores busy"
                                                                             : "");
                std::fflush(stdout);
                ++run->reported;
            }
            done = done && run->reported >= announcements && run->windowSeen &&
                   !run->desktop.WaitForWindow(title, 0);
        }
        if (now() > 60.0 * (announcements + 2)) {
            std::fprintf(stderr, "the announcements did not all come\n");
            break;
        }
    }
    for (auto& run : runs) {
        const qint64 pid = run->desktop.ProgramPid();
        const qint64 helper = HelperOf(pid);
        std::printf("%-16s resident: idle %.1f MiB, after %d announcements %.1f MiB (%+.1f); "
                    "its audio helper %.1f MiB\n",
                    run->name, run->idleRss, announcements, StatusMiB(pid, "VmRSS:"),
                    StatusMiB(pid, "VmRSS:") - run->idleRss,
                    helper ? StatusMiB(helper, "VmRSS:") : 0.0);
        run->desktop.Terminate(10000);
    }
    listening.quit();
    listening.wait();
    return 0;
}

#include "audiobench.moc"
