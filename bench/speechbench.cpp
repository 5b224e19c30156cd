// Speaks a long break text in the built program on a private desktop with
// an audio server, and prints its memory while it speaks and how long Quit
// takes in the middle of it. Usage: speechbench [characters] [seconds]
// (100000 characters, 40 seconds of speech by default).

#include "desktop.h"
#include "pulse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

// A field of /proc/<pid>/status in MiB; -1 when the process is gone.
double StatusMiB(qint64 pid, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

void Pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString LongText(int chars) {
    static const char* const pool[] = {
        "Time to take a break from this computer.",
        "Stand up, stretch your arms and roll your shoulders slowly.",
        "Look at something far away for twenty seconds, then blink a few times.",
        "Drink a glass of water before you sit down again!",
        "Walk to the window and back; your back will thank you.",
    };
    QString text;
    for (int i = 0; text.size() < chars; ++i)
        text += QLatin1String(pool[i % 5]) + QLatin1Char(' ');
    text.truncate(chars);
    return text;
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
    std::printf("before the break: resident %.1f MiB\n", StatusMiB(pid, "VmRSS:"));
    std::fflush(stdout);
    if (!desktop.WaitForWindow(QStringLiteral("Orvanti Dozel"), 90000)) {
        std::fprintf(stderr, "no break message\n");
        return 1;
    }
    for (int s = 1; s <= speakSeconds; ++s) {
        Pause(1000);
        if (s % 10 == 0 || s == speakSeconds)
            std::printf("speaking %3d s: resident %.1f MiB, peak %.1f MiB\n", s,
                        StatusMiB(pid, "VmRSS:"), StatusMiB(pid, "VmHWM:"));
        std::fflush(stdout);
    }
    QElapsedTimer quit;
    quit.start();
    const bool chosen = desktop.ChooseMenuEntry(QStringLiteral("Quit Orvanti Dozel"));
    if (!chosen)
        desktop.Terminate(0);
    const bool ended = desktop.WaitForExit(60000);
    std::printf("quit (%s) while speaking: %s after %lld ms\n", chosen ? "menu" : "SIGTERM",
                ended ? "ended" : "still running", static_cast<long long>(quit.elapsed()));
    return ended ? 0 : 1;
}
