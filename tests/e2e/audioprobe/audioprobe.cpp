// Plays sounds and speaks texts through the program's own notification
// services, the way the running program does, so the audio tests can record
// what is heard. Actions run at once, in the order given:
//
//   audioprobe play <name> <volume>     PlaySound
//   audioprobe playfrom <folder> <name> <volume>
//                                       the same from another folder
//   audioprobe speak <text>             Speak
//   audioprobe speakin <lang> <text>    Speak, the text in the language (BCP 47)
//   audioprobe speakfile <file>         Speak, the text read from a UTF-8 file
//   audioprobe measure <text>           prints "measured <seconds> <phrases>":
//                                       how long the built-in voice takes to
//                                       say the text, phrase by phrase
//   audioprobe decode <name> <file>     writes the sound file's samples, mixed
//                                       to mono, as raw 32-bit floats
//
// Prints "started" once every action has been issued, "engine <name>" for
// the speech engine in use (when a text was spoken) and "finished" once
// nothing plays or waits any more, then stays until its standard input
// closes, so nothing is cut off by its exit.

#include "audio/audiooutput.h"
#include "audio/builtinvoice.h"
#include "audio/phrases.h"
#include "audio/sound.h"
#include "audio/speech.h"
#include "audio/voicelibrary.h"
#include "base/resources.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

bool Decode(const QString& name, const QString& outPath) {
    const Sound::Clip clip = Sound::Decode(ResourcesFolder() + QLatin1Char('/') + name + ".aiff");
    if (clip.IsEmpty())
        return false;
    QByteArray mono;
    for (qint64 frame = 0; frame < clip.Frames(); ++frame) {
        float sum = 0;
        for (int c = 0; c < clip.channels; ++c)
            sum += clip.samples[size_t(frame * clip.channels + c)];
        const float value = sum / float(clip.channels);
        mono.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(mono) != mono.size())
        return false;
    std::printf("decoded %d %lld\n", clip.sampleRate, static_cast<long long>(clip.Frames()));
    std::fflush(stdout);
    return true;
}

void Measure(const QString& text) {
    Phrases::PhraseCursor cursor(text);
    QString phrase;
    double seconds = 0;
    int phrases = 0;
    while (cursor.Next(&phrase)) {
        seconds += BuiltInVoiceEngine::Synthesise(VoiceLibrary::Default(), phrase).Seconds();
        ++phrases;
    }
    std::printf("measured %.3f %d\n", seconds, phrases);
    std::fflush(stdout);
}

bool Busy() {
    const DesktopSoundOutput* sound = DesktopSoundOutput::Instance();
    const SpeechQueue* speech = SpeechQueue::Instance();
    return (sound && sound->IsPlaying()) || (speech && speech->IsBusy());
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The probe drives the code that the program's audio helper runs,
    // linked here, so it can look into it.
    DesktopSoundOutput::Instance()->SetBellFallback([] { Say("beep"); });

    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size();) {
        const QString action = args[i];
        if (action == "play" && i + 2 < args.size()) {
            Sound::PlayFrom(ResourcesFolder(), args[i + 1], args[i + 2].toInt());
            i += 3;
        } else if (action == "playfrom" && i + 3 < args.size()) {
            Sound::PlayFrom(args[i + 1], args[i + 2], args[i + 3].toInt());
            i += 4;
        } else if (action == "speak" && i + 1 < args.size()) {
            SpeechQueue::Instance()->Say(args[i + 1]);
            i += 2;
        } else if (action == "speakin" && i + 2 < args.size()) {
            SpeechQueue::Instance()->Say(args[i + 2], args[i + 1]);
            i += 3;
        } else if (action == "speakfile" && i + 1 < args.size()) {
            QFile file(args[i + 1]);
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            SpeechQueue::Instance()->Say(QString::fromUtf8(file.readAll()));
            i += 2;
        } else if (action == "measure" && i + 1 < args.size()) {
            Measure(args[i + 1]);
            i += 2;
        } else if (action == "decode" && i + 2 < args.size()) {
            if (!Decode(args[i + 1], args[i + 2]))
                return 1;
            i += 3;
        } else {
            std::fprintf(stderr, "audioprobe: cannot read the action at \"%s\"\n",
                         qPrintable(action));
            return 2;
        }
    }
    Say("started");
    if (const SpeechQueue* speech = SpeechQueue::Instance(); speech && speech->IsBusy())
        std::printf("engine %s\n", qPrintable(speech->EngineName()));
    std::fflush(stdout);

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (!Busy()) {
            poll.stop();
            Say("finished");
        }
    });
    poll.start(20);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return app.exec();
}
