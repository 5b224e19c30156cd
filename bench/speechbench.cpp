// Speaks a long break text in the built program on a private desktop with
// an audio server, and prints the memory of the program and of its audio
// helper (which plays and speaks) while it speaks, and how long Quit takes
// in the middle of it. Usage: speechbench [characters] [seconds]
// (100000 characters, 40 seconds of speech by default).

#include "benchsupport.h"
#include "desktop.h"
#include "pulse.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace BenchSupport;

namespace {

// Whether the process runs: it is in the process table and has not ended
// (one that ended stays there, a zombie, until it is reaped).
bool Running(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the name may hold spaces and brackets.
    const QByteArray fields = stat.readAll();
    const qsizetype name = fields.lastIndexOf(')');
    return name > 0 && fields.mid(name + 2, 1) != "Z";
}

// A line of memory figures: the program's, its helpers', and the two together.
void PrintMemory(const char* when, qint64 pid) {
    double helperNow = 0;
    double helperPeak = 0;
    for (const qint64 child : ChildrenOf(pid)) {
        helperNow += std::max(0.0, StatusMiB(child, "VmRSS:"));
        helperPeak += std::max(0.0, StatusMiB(child, "VmHWM:"));
    }
    const double now = StatusMiB(pid, "VmRSS:");
    std::printf("%s: program %.1f MiB (peak %.1f), audio helper %.1f MiB (peak %.1f), "
                "together %.1f MiB\n",
                when, now, StatusMiB(pid, "VmHWM:"), helperNow, helperPeak, now + helperNow);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int chars = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int speakSeconds = argc > 2 ? QByteArray(argv[2]).toInt() : 40;

    QString error;
    PrivatePulse pulse;
    if (!PrivatePulse::Available(&error) || !pulse.Start(&error)) {
        std::fprintf(stderr, "no audio server: %s\n", qPrintable(error));
        return 1;
    }
    PrivateDesktop desktop;
    if (!desktop.Start(&error)) {
        std::fprintf(stderr, "no desktop: %s\n", qPrintable(error));
        return 1;
    }
    const QMap<QString, QString> audio = pulse.ClientVariables();
    for (const char* name : {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_SINK"})
        desktop.SetEnvironment(QLatin1String(name), audio.value(QLatin1String(name)));
    desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=False", "AddToLogInItems=False",
                           "WorkMins=1", "BreakMins=15", "PlayBreakSound=False", "BreakMsg=True",
                           "BreakCustom=" + LongText(chars), "BreakSpeak=True",
                           "BreakMsgHasColour=False"});
    if (!desktop.Launch() || !desktop.WaitForItem(20000)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    const qint64 pid = desktop.ProgramPid();
    std::printf("text: %d characters; waiting for the break (one minute)\n", chars);
    PrintMemory("before the break", pid);
    if (!desktop.WaitForWindow(QStringLiteral("Orvanti Dozel"), 90000)) {
        std::fprintf(stderr, "no break message\n");
        return 1;
    }
    for (int s = 1; s <= speakSeconds; ++s) {
        Pause(1000);
        if (s % 10 == 0 || s == speakSeconds)
            PrintMemory(qPrintable(QStringLiteral("speaking %1 s").arg(s, 3)), pid);
    }
    const QList<qint64> helpers = ChildrenOf(pid);
    QElapsedTimer quit;
    quit.start();
    const bool chosen = desktop.ChooseMenuEntry(QStringLiteral("Quit Orvanti Dozel"));
    if (!chosen)
        desktop.Terminate(0);
    const bool ended = desktop.WaitForExit(60000);
    std::printf("quit (%s) while speaking: %s after %lld ms\n", chosen ? "menu" : "SIGTERM",
                ended ? "ended" : "still running", static_cast<long long>(quit.elapsed()));
    // The helper goes with the program: the program kills it without waiting,
    // so it may take the kernel a moment.
    const auto running = [&helpers] {
        return int(std::count_if(helpers.begin(), helpers.end(), Running));
    };
    QElapsedTimer gone;
    gone.start();
    while (running() > 0 && gone.elapsed() < 1000)
        Pause(10);
    const int left = running();
    std::printf("audio helpers still running after the quit: %d of %lld\n", left,
                static_cast<long long>(helpers.size()));
    return ended && left == 0 ? 0 : 1;
}
