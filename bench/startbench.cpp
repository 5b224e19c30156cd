// Starts the built program on a private desktop and prints how quickly its
// tray item appears, how exact its first (one-minute) period is, and what it
// costs while it waits: resident memory, CPU time and context switches.

#include "benchsupport.h"
#include "desktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace BenchSupport;

namespace {

// Proportional and private memory (from smaps_rollup), in MiB: shared
// library pages count only in part, or not at all.
QPair<double, double> SharedAwareMiB(qint64 pid) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    double pss = -1, privateKiB = 0;
    if (!rollup.open(QIODevice::ReadOnly))
        return {-1, -1};
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "Pss:")
            pss = parts[1].toDouble();
        else if (parts[0] == "Private_Clean:" || parts[0] == "Private_Dirty:")
            privateKiB += parts[1].toDouble();
    }
    return {pss / 1024.0, privateKiB / 1024.0};
}

// Runs the event loop (so bus signals are taken, and time-stamped, as they
// come) until cond holds or timeoutMs pass.
bool Until(const std::function<bool()>& cond, int timeoutMs) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (cond())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!cond())
        loop.exec();
    return cond();
}

// Records when an item's tool tip changed, as seen on the bus.
class ToolTipLog : public QObject {
    Q_OBJECT
public:
    ToolTipLog(PrivateDesktop& desktop, const QElapsedTimer& clock)
        : m_desktop(desktop), m_clock(clock) {}
    QList<QPair<qint64, QString>> changes;

public slots:
    void Changed(const QDBusMessage& message) {
        const qint64 at = m_clock.nsecsElapsed();
        const QString title = m_desktop.ToolTipOf(message.service(), message.path());
        if (changes.isEmpty() || changes.last().second != title)
            changes.append({at, title});
    }

private:
    PrivateDesktop& m_desktop;
    const QElapsedTimer& m_clock;
};

// Records when the first item registered with the watcher.
class RegistrationLog : public QObject {
    Q_OBJECT
public:
    explicit RegistrationLog(const QElapsedTimer& clock) : m_clock(clock) {}
    qint64 at = -1;

public slots:
    void Registered() {
        if (at < 0)
            at = m_clock.nsecsElapsed();
    }

private:
    const QElapsedTimer& m_clock;
};

qint64 FirstChangeTo(const QList<QPair<qint64, QString>>& changes, const QString& prefix) {
    for (const auto& change : changes) {
        if (change.second.startsWith(prefix))
            return change.first;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    PrivateDesktop desktop;
    QString error;
    if (!desktop.Start(&error)) {
        std::fprintf(stderr, "startbench: %s\n", qPrintable(error));
        return 1;
    }
    desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=False", "WorkMins=1",
                           "BreakMins=15", "PlayWorkSound=False", "PlayBreakSound=False",
                           "WorkMsg=False", "BreakMsg=False", "WorkSpeak=False",
                           "BreakSpeak=False"});

    QElapsedTimer clock;
    QDBusConnection& bus = desktop.Bus();
    ToolTipLog log(desktop, clock);
    RegistrationLog registration(clock);
    bus.connect(QString(), QStringLiteral("/StatusNotifierWatcher"),
                QStringLiteral("org.kde.StatusNotifierWatcher"),
                QStringLiteral("StatusNotifierItemRegistered"), &registration, SLOT(Registered()));
    bus.connect(QString(), QString(), QStringLiteral("org.kde.StatusNotifierItem"),
                QStringLiteral("NewToolTip"), &log, SLOT(Changed(QDBusMessage)));

    clock.start();
    if (!desktop.Launch()) {
        std::fprintf(stderr, "startbench: the program did not start\n");
        return 1;
    }
    if (!Until([&] { return registration.at >= 0; }, 10000)) {
        std::fprintf(stderr, "startbench: no tray item\n");
        return 1;
    }
    const qint64 registeredAt = registration.at;
    const qint64 pid = desktop.ProgramPid();

    Pause(20000 - int(clock.elapsed()));
    const double rss = StatusMiB(pid, "VmRSS:");
    const auto [pss, privateMiB] = SharedAwareMiB(pid);

    // The first period ends one minute after it began.
    Until([&] { return FirstChangeTo(log.changes, QStringLiteral("Break")) >= 0; }, 70000);
    const qint64 workAt = FirstChangeTo(log.changes, QStringLiteral("Work"));
    const qint64 breakAt = FirstChangeTo(log.changes, QStringLiteral("Break"));

    // A quiet minute of the break, half a minute in: the title changes once in
    // it, at a minute's end.
    Pause(30000);
    const Usage before = UsageOf(pid);
    QElapsedTimer stretch;
    stretch.start();
    Pause(60000);
    const Usage after = UsageOf(pid);
    const double seconds = stretch.nsecsElapsed() / 1e9;

    std::printf("tray item registered after launch: %.3f s (goal <= 0.10 s)\n", registeredAt / 1e9);
    if (workAt >= 0 && breakAt >= 0) {
        const double length = (breakAt - workAt) / 1e9;
        std::printf("first period (1 minute) measured from outside: %.3f s, off by %+.0f ms "
                    "(goal within 20 ms)\n",
                    length, (length - 60.0) * 1000);
    } else {
        std::printf("first period: not observed\n");
    }
    std::printf("resident memory after 20 s: %.1f MiB = %.1f MB (goal <= 30 MB)\n", rss,
                rss * 1.048576);
    std::printf("  of which proportional %.1f MiB, private %.1f MiB\n", pss, privateMiB);
    std::printf("CPU time over %.0f idle seconds: %.1f ms (goal < 10 ms)\n", seconds,
                (after.cpuNs - before.cpuNs) / 1e6);
    std::printf("voluntary context switches, all threads: %.2f per second (goal <= 1.5)\n",
                (after.voluntarySwitches - before.voluntarySwitches) / seconds);

    desktop.Terminate(10000);
    return 0;
}

#include "startbench.moc"
