// What the time in the status icon costs. Prints how long drawing the icon
// takes at a refresh, and what the program costs while it waits with the
// time in its icon and without it (and, where they are installed, the
// other break reminders on the machine, over the same two minutes).
//
//   iconbench [seconds [earlier-program]]
//
// seconds: the idle stretch, 120 by default (0: drawing only); earlier-program: an earlier
// build of the program, measured beside with and without the time.

#include "app/cyclemodes.h"
#include "app/statusicon.h"
#include "benchsupport.h"
#include "desktop.h"
#include "tray/statusitem.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace BenchSupport;

namespace {

// The time one refresh spends drawing the icon, on average over an hour's
// countdown (59 to 1 minutes): the first hour, when each character is new
// at its place and size the first time it comes, and any later hour, when
// every one has been drawn before.
struct DrawTimes {
    double first = 0;
    double again = 0;
};

DrawTimes DrawMicroseconds(bool withTime) {
    DrawTimes result;
    for (double* mean : {&result.first, &result.again}) {
        QElapsedTimer clock;
        qint64 total = 0;
        for (int minutes = 59; minutes >= 1; --minutes) {
            const CycleState state{CycleModes::ModeWork, true, minutes * 60};
            clock.start();
            const QIcon icon = StatusIcon::For(state, withTime);
            total += clock.nsecsElapsed();
            (void)icon;
        }
        *mean = total / 59 / 1e3;
    }
    return result;
}

// One program waiting on a private desktop of its own.
struct Subject {
    QString name;
    std::unique_ptr<PrivateDesktop> desktop;
    qint64 pid = 0;
    Usage before;
    Usage after;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // 0: the drawing figures alone.
    const int seconds = argc > 1 ? atoi(argv[1]) : 120;

    // Warm up (the pictures are read once), then time.
    StatusIcon::For({CycleModes::ModeBreak, true, 0}, true);
    const DrawTimes plain = DrawMicroseconds(false);
    const DrawTimes timed = DrawMicroseconds(true);
    std::printf("icon drawing per refresh (%zu sizes, 16 to 64 px), mean over an hour:\n",
                std::size(kStatusIconSizes));
    std::printf("  with the time, the program's first hour: %.0f us\n", timed.first);
    std::printf("  with the time, any later hour:           %.0f us\n", timed.again);
    std::printf("  plain picture (made once and kept):      %.1f us\n", plain.again);

    if (seconds <= 0)
        return 0;

    const QStringList settings = {
        "FirstTime=False",     "ShowPrefsOnStart=False", "WorkMins=30",   "BreakMins=10",
        "PlayWorkSound=False", "PlayBreakSound=False",   "WorkMsg=False", "BreakMsg=False"};
    std::vector<Subject> subjects;
    const auto add = [&](const QString& name, const QString& program, const QString& folder,
                         const char* iconTime) {
        Subject subject;
        subject.name = name;
        subject.desktop = std::make_unique<PrivateDesktop>();
        QString error;
        if (!subject.desktop->Start(&error)) {
            std::fprintf(stderr, "iconbench: %s: %s\n", qPrintable(name), qPrintable(error));
            return;
        }
        if (iconTime) {
            subject.desktop->SetEnvironment(QStringLiteral("ORVANTI_DOZEL_ICON_TIME"),
                                            QLatin1String(iconTime));
            subject.desktop->WriteSettings(settings);
            if (!subject.desktop->Launch(program) || !subject.desktop->WaitForItem(10000)) {
                std::fprintf(stderr, "iconbench: %s did not show its item\n", qPrintable(name));
                return;
            }
            subject.pid = subject.desktop->ProgramPid();
        } else {
            QDir().mkpath(subject.desktop->ConfigHome() + QLatin1Char('/') + folder);
            // A system bus of their own to reach (the private session's):
            // Safe Eyes stops half-started without one.
            subject.desktop->SetEnvironment(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                                            subject.desktop->BusAddress());
            QProcess* process = subject.desktop->StartHelper(program, {});
            if (!process) {
                std::fprintf(stderr, "iconbench: %s did not start\n", qPrintable(name));
                return;
            }
            subject.pid = process->processId();
        }
        subjects.push_back(std::move(subject));
    };
    add(QStringLiteral("Orvanti Dozel, time in the icon"), QString(), QString(), "on");
    add(QStringLiteral("Orvanti Dozel, plain icon"), QString(), QString(), "off");
    if (argc > 2) {
        add(QStringLiteral("earlier build, time in the icon"), QString::fromLocal8Bit(argv[2]),
            QString(), "on");
        add(QStringLiteral("earlier build, plain icon"), QString::fromLocal8Bit(argv[2]), QString(),
            "off");
    }
    // Each with the settings folder it expects to find.
    const struct {
        const char* name;
        const char* program;
        const char* folder;
    } peers[] = {{"Workrave", "workrave", "workrave"},
                 {"RSIBreak", "rsibreak", "rsibreak"},
                 {"Safe Eyes", "safeeyes", "safeeyes/style"}};
    for (const auto& peer : peers) {
        if (QStandardPaths::findExecutable(QLatin1String(peer.program)).isEmpty())
            std::printf("%s: not installed\n", peer.name);
        else
            add(QLatin1String(peer.name), QLatin1String(peer.program), QLatin1String(peer.folder),
                nullptr);
    }

    // Settled: start-up is over for every one of them.
    Pause(20000);
    for (Subject& subject : subjects)
        subject.before = UsageOf(subject.pid);
    QElapsedTimer stretch;
    stretch.start();
    Pause(seconds * 1000);
    const double measured = stretch.nsecsElapsed() / 1e9;
    for (Subject& subject : subjects)
        subject.after = UsageOf(subject.pid);

    std::printf("\nwhile waiting, over %.0f s (a work period, the title changing each minute):\n",
                measured);
    std::printf("  %-40s %12s %12s %10s\n", "", "CPU ms", "wakeups/s", "CPU ratio");
    const double ours =
        subjects.empty() ? 0 : (subjects.front().after.cpuNs - subjects.front().before.cpuNs) / 1e6;
    for (const Subject& subject : subjects) {
        if (!QFileInfo::exists(QStringLiteral("/proc/%1").arg(subject.pid))) {
            std::printf("  %-40s ended before the measurement\n", qPrintable(subject.name));
            continue;
        }
        const double cpu = (subject.after.cpuNs - subject.before.cpuNs) / 1e6;
        const double wakes =
            (subject.after.voluntarySwitches - subject.before.voluntarySwitches) / measured;
        // A stretch without a minute's change may cost ours nothing at all.
        const QString ratio =
            ours > 0 ? QString::number(cpu / ours, 'f', 1) + QLatin1Char('x') : QStringLiteral("-");
        std::printf("  %-40s %12.1f %12.2f %10s\n", qPrintable(subject.name), cpu, wakes,
                    qPrintable(ratio));
    }
    std::printf("  (CPU ratio: to Orvanti Dozel with the time in its icon)\n");
    for (Subject& subject : subjects)
        subject.desktop->Terminate(10000);
    return 0;
}
