// Plays sounds and speaks texts through the program's own notification
// services, the way the running program does, so the audio tests can record
// what is heard. Actions run at once, in the order given:
//
//   audioprobe play <name> <volume>     PlaySound
//   audioprobe speak <text>             Speak
//   audioprobe decode <name> <file>     writes the sound file's samples, mixed
//                                       to mono, as raw 32-bit floats
//
// Prints "started" once every action has been issued and "finished" once
// nothing plays or waits any more, then stays until its standard input
// closes, so nothing is cut off by its exit.

#include "notify/audio/audiooutput.h"
#include "notify/audio/entry.h"
#include "notify/audio/sound.h"
#include "notify/audio/speech.h"
#include "notify/audioplugin.h"
#include "notify/services.h"
#include "statusbar/resources.h"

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
    // The probe looks into the sound and speech it drives, so it uses the
    // code it links rather than a second copy from the plug-in.
    AudioPlugin::UseLinked(LinkedAudioFunctions());

    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size();) {
        const QString action = args[i];
        if (action == "play" && i + 2 < args.size()) {
            Globals::PlaySound(args[i + 1], args[i + 2].toInt());
            i += 3;
        } else if (action == "speak" && i + 1 < args.size()) {
            Globals::Speak(args[i + 1]);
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
