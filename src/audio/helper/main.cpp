// The program's sound and speech, in a process of their own. The program
// starts it at the first sound or text and writes it one command a line on
// its standard input:
//
//   sound <volume> <folder> <name>   plays "<name>.aiff" from the folder
//   say <text> [<language>]          speaks the text after any before it
//
// with the folder, name and text in Base64 (UTF-8) and the language a BCP 47
// tag ("de", "pt-BR"); without one the text is English. A text in another
// language is spoken only by a voice for that language: the built-in voice
// speaks English alone. It answers a line on its
// standard output: "beep" when the alert sound cannot be played (the program
// then asks its window system for one), and "idle" whenever nothing plays or
// waits any more. It ends at once, stopping whatever plays, when its input
// closes: the program closes it when it quits and after a while of idleness.
//
// Keeping the audio libraries, the voice and their memory out of the program
// means the program stays as light after announcements as before them, and a
// fault in a decoder, a voice or the audio server's client cannot take the
// program down: the next command starts a new helper.

#include "audio/audiooutput.h"
#include "audio/phrases.h"
#include "audio/sound.h"
#include "audio/speech.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

void Answer(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

[[noreturn]] void Leave() {
    // Threads may still wait on a server that hangs: leave without waiting
    // for anything.
    std::fflush(stdout);
    _exit(0);
}

QString Field(const QByteArray& field) {
    return QString::fromUtf8(QByteArray::fromBase64(field));
}

void Run(const QByteArray& line) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() == 4 && fields[0] == "sound") {
        Sound::PlayFrom(Field(fields[2]), Field(fields[3]), fields[1].toInt());
    } else if ((fields.size() == 2 || fields.size() == 3) && fields[0] == "say" &&
               (fields.size() == 2 || Speech::IsLanguageTag(QString::fromLatin1(fields[2])))) {
        if (SpeechQueue* speech = SpeechQueue::Instance())
            speech->Say(Field(fields[1]),
                        fields.size() == 3 ? QString::fromLatin1(fields[2]) : QString());
    } else {
        std::fprintf(stderr, "orvanti-dozel-audio: unknown command\n");
    }
}

bool Busy() {
    const DesktopSoundOutput* sound = DesktopSoundOutput::Instance();
    const SpeechQueue* speech = SpeechQueue::Instance();
    return (sound && sound->IsPlaying()) || (speech && speech->IsBusy());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    DesktopSoundOutput::Instance()->SetBellFallback([] { Answer("beep"); });
    // A sound usually comes 1.5 s before its text: the speech service is
    // opened (and started, if need be) meanwhile.
    SpeechQueue::Instance()->Prepare();

    QByteArray pending;
    bool busy = false;
    QString voice;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const SpeechQueue* speech = SpeechQueue::Instance();
        if (speech && speech->IsBusy() && speech->EngineName() != voice) {
            voice = speech->EngineName();
            Answer(("voice " + voice).toUtf8().constData());
        }
        if (busy && !Busy()) {
            busy = false;
            watch.stop();
            Answer("idle");
        }
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[65536];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            Leave();
        pending.append(buffer, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            Run(line);
        }
        if (pending.isEmpty())
            pending.squeeze();
        busy = true;
        watch.start();
    });
    app.exec();
    Leave();
}
