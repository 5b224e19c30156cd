// The program's sound and speech, in a process of their own. The program
// starts it at the first sound or text and writes it the commands of
// audio/protocol.h, one a line, on its standard input; it answers there too.
// It ends at once, stopping whatever plays, when its input closes: the
// program closes it when it quits and after a while of idleness.
//
// Keeping the audio libraries, the voice and their memory out of the program
// means the program stays as light after announcements as before them, and a
// fault in a decoder, a voice or the audio server's client cannot take the
// program down: the next command starts a new helper.

#include "audio/audiooutput.h"
#include "audio/protocol.h"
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

void Answer(const QByteArray& line) {
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

[[noreturn]] void Leave() {
    // Threads may still wait on a server that hangs: leave without waiting
    // for anything.
    std::fflush(stdout);
    _exit(0);
}

void Run(const QByteArray& line) {
    const AudioProtocol::Command command = AudioProtocol::Parse(line);
    switch (command.kind) {
    case AudioProtocol::Command::Sound:
        Sound::PlayFrom(command.folder, command.name, command.volume);
        break;
    case AudioProtocol::Command::Say:
        if (SpeechQueue* speech = SpeechQueue::Instance())
            speech->Say(command.text, command.language);
        break;
    case AudioProtocol::Command::None:
        std::fprintf(stderr, "orvanti-dozel-audio: unknown command\n");
        break;
    }
}

bool Busy() {
    const DesktopSoundOutput* sound = DesktopSoundOutput::Instance();
    const SpeechQueue* speech = SpeechQueue::Instance();
    return (sound && sound->IsPlaying()) || (speech && speech->IsBusy());
}

// Tells the program, while there is work, which engine speaks and, once,
// when nothing plays or waits any more.
class Reporter {
public:
    Reporter() {
        m_watch.setInterval(100);
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Check(); });
    }
    void Working() {
        m_busy = true;
        m_watch.start();
    }

private:
    void Check() {
        const SpeechQueue* speech = SpeechQueue::Instance();
        if (speech && speech->IsBusy() && speech->EngineName() != m_voice) {
            m_voice = speech->EngineName();
            Answer(AudioProtocol::VoiceLine(m_voice));
        }
        if (m_busy && !Busy()) {
            m_busy = false;
            m_watch.stop();
            Answer(AudioProtocol::IdleLine());
        }
    }

    QTimer m_watch;
    bool m_busy = false;
    QString m_voice;
};

// Runs each whole command that has come; leaves when the input closes.
void ReadCommands(QByteArray* pending) {
    char buffer[65536];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0)
        Leave();
    pending->append(buffer, got);
    for (const QByteArray& line : AudioProtocol::TakeLines(pending))
        Run(line);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    DesktopSoundOutput::Instance()->SetBellFallback([] { Answer(AudioProtocol::BeepLine()); });
    // A sound usually comes 1.5 s before its text: the speech service is
    // opened (and started, if need be) meanwhile.
    SpeechQueue::Instance()->Prepare();

    Reporter reporter;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        ReadCommands(&pending);
        reporter.Working();
    });
    app.exec();
    Leave();
}
