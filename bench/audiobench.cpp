// Announcements in the built program on private desktops, side by side:
//   - with an audio server, both cores kept busy during the first switch;
//   - without an audio server;
//   - with an audio server and 1 MB break and work texts.
// Prints how soon each message window follows its switch, and the program's
// resident memory at idle and after the announcements (and its audio
// helper's, which ends after a while of idleness).
// Usage: audiobench [announcements] (5 by default; about a minute each).

#include "desktop.h"
#include "pulse.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

double StatusMiB(qint64 pid, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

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

QString Text(int chars) {
    static const char* const pool[] = {
        "Time to take a break from this computer.",
        "Stand up, stretch your arms and roll your shoulders slowly.",
        "Look at something far away for twenty seconds, then blink a few times.",
    };
    QString text;
    for (int i = 0; text.size() < chars; ++i)
        text += QLatin1String(pool[i % 3]) + QLatin1Char(' ');
    text.truncate(chars);
    return text;
}

struct Run {
    const char* name;
    PrivateDesktop desktop;
    bool inBreak = false;
    int switches = 0;
    double switchedAt = -1;
    bool windowSeen = false;
    double idleRss = -1;
};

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
    const QString big = Text(1'000'000);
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

    for (auto& run : runs)
        if (!run->desktop.Launch() || !run->desktop.WaitForItem(20000)) {
            std::fprintf(stderr, "%s: the program did not start\n", run->name);
            return 1;
        }
    QElapsedTimer clock;
    clock.start();
    std::printf("%d announcements, one a minute; the first about a minute from now\n",
                announcements);
    std::fflush(stdout);

    // Both cores busy from shortly before the first switch until its window.
    std::vector<std::unique_ptr<QProcess>> burners;
    const QString title = QStringLiteral("Orvanti Dozel");
    auto now = [&] {
        return clock.elapsed() / 1000.0;
    };
    bool done = false;
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
        if (burners.empty() && now() > 45 && runs[0]->switches == 0) {
            for (auto& run : runs)
                run->idleRss = StatusMiB(run->desktop.ProgramPid(), "VmRSS:");
            for (int i = 0; i < QThread::idealThreadCount(); ++i) {
                auto burner = std::make_unique<QProcess>();
                burner->start(QStringLiteral("sh"), {"-c", "while :; do :; done"});
                burners.push_back(std::move(burner));
            }
        }
        done = true;
        for (auto& run : runs) {
            const bool nowBreak = run->desktop.ToolTip().startsWith(QLatin1String("Break"));
            if (nowBreak != run->inBreak) {
                run->inBreak = nowBreak;
                run->switches++;
                run->switchedAt = now();
                run->windowSeen = false;
            }
            if (run->switchedAt >= 0 && !run->windowSeen && run->desktop.WaitForWindow(title, 0)) {
                run->windowSeen = true;
                const double delay = now() - run->switchedAt;
                std::printf("%-16s announcement %d: message window %.2f s after the switch%s\n",
                            run->name, run->switches, delay,
                            run->switches == 1 && !burners.empty() && run.get() == runs[0].get()
                                ? " (both cores busy)"
                                : "");
                std::fflush(stdout);
                if (run.get() == runs[0].get() && run->switches == 1) {
                    for (auto& burner : burners) {
                        burner->kill();
                        burner->waitForFinished(5000);
                    }
                }
            }
            done = done && run->switches >= announcements && run->windowSeen &&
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
    return 0;
}
