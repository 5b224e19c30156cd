// What a listener hears: the program's sounds, the desktop bell and speech,
// played through the program's own notification services (the audioprobe
// helper) into a private PulseAudio server's null sink and recorded from the
// sink's monitor.

#include "desktop.h"
#include "pulse.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sndfile.h>

namespace {

const QString kProbe = QStringLiteral(ORVANTI_BIN_DIR "/audioprobe");
const QString kBreakText = QStringLiteral("Time to take a break from this computer!");
// A 10 ms window quieter than this (about -50 dBFS) counts as silence.
constexpr double kSilence = 0.003;

// The helper program: runs its actions at once, says "finished" when nothing
// plays any more, and stays until its input closes.
class Probe {
public:
    bool Start(const QStringList& actions, const QProcessEnvironment& env) {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(kProbe, actions);
        return m_process.waitForStarted(10000);
    }

    // Waits for the line in the probe's output.
    bool WaitFor(const QByteArray& line, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (!Output().split('\n').contains(line)) {
            if (clock.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                return Output().split('\n').contains(line);
            m_process.waitForReadyRead(50);
        }
        return true;
    }

    // Closes its input and waits for it to end; true for a normal exit 0.
    bool Finish(int timeoutMs) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(timeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(5000);
            return false;
        }
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    QByteArray Output() {
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }

    ~Probe() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// From the first to the last window above the level.
double Span(const Recording& r, double level) {
    const double onset = r.Onset(level);
    return onset < 0 ? 0.0 : r.Offset(level) - onset;
}

class Audio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QString why;
        if (!PrivatePulse::Available(&why)) {
            s_skip = why;
            return;
        }
        s_pulse = std::make_unique<PrivatePulse>();
        if (!s_pulse->Start(&s_error))
            s_pulse.reset();
    }
    static void TearDownTestSuite() { s_pulse.reset(); }

    void SetUp() override {
        if (!s_skip.isEmpty())
            GTEST_SKIP() << "no PulseAudio on this machine: " << s_skip.toStdString();
        ASSERT_TRUE(s_pulse) << "the private PulseAudio server did not start: "
                             << s_error.toStdString();
    }

    // Records seconds of the sink while the probe runs the actions.
    void Hear(const QStringList& actions, double seconds, Recording* heard) {
        QString error;
        ASSERT_TRUE(s_pulse->StartRecording(&error)) << error.toStdString();
        Probe probe;
        ASSERT_TRUE(probe.Start(actions, s_pulse->ClientEnvironment()));
        *heard = s_pulse->FinishRecording(seconds);
        EXPECT_TRUE(probe.WaitFor("finished", 1000))
            << "the probe still plays after the recording: " << probe.Output().toStdString();
        EXPECT_TRUE(probe.Finish(10000)) << "the probe did not end normally";
        ASSERT_EQ(heard->samples.size(), size_t(seconds * PrivatePulse::Rate))
            << "the recording is incomplete\n"
            << s_pulse->ServerLog().toStdString();
    }

    // The sound file's own samples, mixed to mono.
    void FileSamples(const QString& name, Recording* file) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("decoded.raw"));
        Probe probe;
        ASSERT_TRUE(probe.Start({QStringLiteral("decode"), name, path},
                                QProcessEnvironment::systemEnvironment()));
        ASSERT_TRUE(probe.WaitFor("finished", 10000));
        ASSERT_TRUE(probe.Finish(10000));
        const QList<QByteArray> words = probe.Output().split('\n').value(0).split(' ');
        ASSERT_EQ(words.value(0), "decoded") << probe.Output().toStdString();
        *file = Recording::FromRawFloat(path, words.value(1).toInt());
        ASSERT_EQ(file->rate, PrivatePulse::Rate) << "the sounds are made at 44.1 kHz";
        ASSERT_GT(file->Peak(), 0.1);
    }

    static std::unique_ptr<PrivatePulse> s_pulse;
    static QString s_skip;
    static QString s_error;
};

std::unique_ptr<PrivatePulse> Audio::s_pulse;
QString Audio::s_skip;
QString Audio::s_error;

TEST_F(Audio, VolumeIsALinearGain) {
    Recording full, quarter;
    ASSERT_NO_FATAL_FAILURE(Hear({"play", "Hero", "100"}, 3.0, &full));
    ASSERT_NO_FATAL_FAILURE(Hear({"play", "Hero", "25"}, 3.0, &quarter));
    ASSERT_GT(full.Peak(), 0.3) << "the sound at volume 100 was not heard";
    ASSERT_GT(quarter.Peak(), 0.03) << "the sound at volume 25 was not heard";
    EXPECT_NEAR(std::sqrt(full.Energy() / quarter.Energy()), 4.0, 0.4);
    EXPECT_NEAR(full.Peak() / quarter.Peak(), 4.0, 0.4);
}

TEST_F(Audio, VolumeMinusOneKeepsTheFilesLevelAndPlaysToTheEnd) {
    Recording file, heard;
    ASSERT_NO_FATAL_FAILURE(FileSamples("Hero", &file));
    ASSERT_NO_FATAL_FAILURE(Hear({"play", "Hero", "-1"}, 3.0, &heard));
    EXPECT_NEAR(heard.Peak() / file.Peak(), 1.0, 0.05);
    EXPECT_NEAR(heard.Energy() / file.Energy(), 1.0, 0.05);
    // The last note is held at full strength until the end: a sound stopped
    // early is heard shorter than the file.
    const double level = file.Peak() * 0.05;
    EXPECT_NEAR(Span(heard, level), Span(file, level), 0.03);
}

TEST_F(Audio, ANewSoundReplacesTheOneStillPlaying) {
    Recording hero, heard;
    ASSERT_NO_FATAL_FAILURE(FileSamples("Hero", &hero));
    ASSERT_NO_FATAL_FAILURE(Hear(
        {"play", "Glass", "100", "play", "Submarine", "100", "play", "Hero", "100"}, 3.0, &heard));
    // Glass and Submarine last longer than Hero: only Hero is heard through.
    const double level = hero.Peak() * 0.05;
    EXPECT_NEAR(Span(heard, level), Span(hero, level), 0.1);
}

TEST_F(Audio, AMissingSoundRingsTheDesktopBell) {
    Recording heard;
    ASSERT_NO_FATAL_FAILURE(Hear({"play", "NoSuchSound", "100"}, 3.0, &heard));
    EXPECT_GT(heard.Peak(), 0.05) << "no bell was heard";
    EXPECT_GE(heard.SoundingSeconds(kSilence), 0.1);
}

TEST_F(Audio, TheBreakTextIsSpoken) {
    Recording heard;
    ASSERT_NO_FATAL_FAILURE(Hear({"speak", kBreakText}, 8.0, &heard));
    EXPECT_GE(heard.SoundingSeconds(kSilence), 1.0) << "less than a second of speech was heard";
    EXPECT_GE(Span(heard, kSilence), 1.0);
}

TEST_F(Audio, ASecondTextWaitsForTheFirst) {
    Recording once, twice;
    ASSERT_NO_FATAL_FAILURE(Hear({"speak", kBreakText}, 8.0, &once));
    ASSERT_NO_FATAL_FAILURE(Hear({"speak", kBreakText, "speak", kBreakText}, 12.0, &twice));
    const double single = once.SoundingSeconds(kSilence);
    ASSERT_GE(single, 1.0);
    // Cut off, the first text would leave little more than one text's speech.
    EXPECT_NEAR(twice.SoundingSeconds(kSilence) / single, 2.0, 0.2);
}

// Without an audio server the program stays quiet and carries on.
TEST(AudioWithoutServer, NothingIsHeardAndNothingHangs) {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + dir.filePath("none"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("HOME"), dir.path());
    QFile config(dir.filePath(QStringLiteral("client.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());

    Probe probe;
    ASSERT_TRUE(probe.Start(
        {"play", "Ping", "100", "play", "NoSuchSound", "100", "speak", kBreakText}, env));
    EXPECT_TRUE(probe.WaitFor("finished", 30000)) << probe.Output().toStdString();
    EXPECT_TRUE(probe.Finish(10000));
}

// Whether the process has loaded a speech engine: the built-in voice or the
// speech service's plug-in.
bool SpeechLoaded(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray loaded = maps.readAll();
    return loaded.contains("/libflite") || loaded.contains("plugins/texttospeech/");
}

// The real program at the end of a one-minute work period: a sound, the
// spoken break text about 1.5 s later, then the message window, which closes
// itself after 30 seconds.
TEST(BreakAnnouncement, SoundThenSpeechThenTheWindowWhichClosesItself) {
    QString error;
    if (!PrivatePulse::Available(&error))
        GTEST_SKIP() << "no PulseAudio on this machine: " << error.toStdString();
    PrivatePulse pulse;
    ASSERT_TRUE(pulse.Start(&error)) << error.toStdString();
    PrivateDesktop desktop;
    ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
    const QMap<QString, QString> audio = pulse.ClientVariables();
    for (const char* name : {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_SINK"})
        desktop.SetEnvironment(QLatin1String(name), audio.value(QLatin1String(name)));
    desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=False", "AddToLogInItems=False",
                           "WorkMins=1", "BreakMins=15", "PostponeMins=5", "PlayBreakSound=True",
                           "BreakSound=Hero", "BreakVolume=100", "BreakMsg=True",
                           "BreakCustom=", "BreakSpeak=True", "BreakMsgHasColour=False",
                           "PlayWorkSound=True", "WorkSound=Tink", "WorkVolume=50", "WorkMsg=True",
                           "WorkSpeak=True", "WorkMsgHasColour=False"});

    ASSERT_TRUE(pulse.StartRecording(&error)) << error.toStdString();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(20000)) << "the tray item never registered";
    EXPECT_FALSE(SpeechLoaded(desktop.ProgramPid())) << "the speech engine was loaded at start";

    const QString title = QStringLiteral("Orvanti Dozel");
    ASSERT_TRUE(desktop.WaitForWindow(title, 90000)) << "no break message appeared";
    const double windowAt = clock.elapsed() / 1000.0;
    // Enough of the recording to hold the whole text.
    const Recording heard = pulse.FinishRecording(windowAt + 5.0);
    ASSERT_GT(heard.samples.size(), 0u) << "the recording is incomplete";

    const double sound = heard.Onset(kSilence);
    ASSERT_GE(sound, 0.0) << "nothing was heard";
    EXPECT_GT(sound, 50.0) << "a sound came before the work period ended";
    const double soundEnd = heard.QuietFrom(kSilence, sound, 0.3);
    ASSERT_GT(soundEnd, sound);
    const double speech = heard.Onset(kSilence, 0.01, soundEnd);
    ASSERT_GT(speech, 0.0) << "no speech after the sound";
    EXPECT_GE(speech - sound, 1.4) << "the voice did not wait for the sound";
    EXPECT_LE(speech - sound, 2.5);
    EXPECT_GE(heard.Offset(kSilence) - speech, 1.0) << "less than a second of speech";
    EXPECT_GE(windowAt - sound, 1.4) << "the window came before the pause after the sound";
    EXPECT_TRUE(SpeechLoaded(desktop.ProgramPid()));

    ASSERT_TRUE(desktop.WaitForNoWindow(title, 40000)) << "the message never closed itself";
    EXPECT_NEAR(clock.elapsed() / 1000.0 - windowAt, 30.0, 2.0);
    EXPECT_TRUE(desktop.Terminate(10000));
}

// ---- Sound files of odd shapes ----------------------------------------------

// An AIFF file of a tone with this shape; frames may be 0.
bool WriteTone(const QString& path, int rate, int channels, qint64 frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (qint64 i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[size_t(i) * channels + c] = float(0.5 * std::sin(2 * M_PI * 0.1 * double(i)));
    const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && ok;
}

// Through the real audio output: a file no sound card plays rings the bell,
// a playable one plays, and neither brings the program down (the probe must
// finish and end normally).
TEST_F(Audio, SoundFilesNoSoundCardPlaysRingTheBellInstead) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int rate;
        int channels;
        qint64 frames;
    };
    const Case cases[] = {
        {"Rate1", 1, 1, 3},
        {"Rate40", 40, 1, 80},
        {"Rate49", 49, 1, 98},
        {"Rate50", 50, 1, 100},
        {"Channels1000", 44100, 1000, 441},
        {"NoFrames", 44100, 1, 0},
        {"Playable", 44100, 1, 22050},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(
            WriteTone(dir.filePath(QLatin1String(c.name) + ".aiff"), c.rate, c.channels, c.frames))
            << c.name;
    QFile junk(dir.filePath(QStringLiteral("Junk.aiff")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray("FORM\0\0\0\x20"
                          "AIFFCOMM",
                          16) +
               QByteArray(4096, '\xff'));
    junk.close();

    QStringList names = {QStringLiteral("Junk")};
    for (const Case& c : cases)
        names << QLatin1String(c.name);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Recording heard;
        ASSERT_NO_FATAL_FAILURE(Hear({"playfrom", dir.path(), name, "100"}, 2.5, &heard));
        EXPECT_GT(heard.Peak(), 0.05) << "neither the sound nor the bell was heard";
    }
}

// ---- Long texts spoken by the program -----------------------------------------

// English sentences up to the length.
QString Sentences(int chars, int first) {
    static const char* const pool[] = {
        "Time to take a break from this computer.",
        "Stand up, stretch your arms and roll your shoulders slowly.",
        "Look at something far away for twenty seconds, then blink a few times.",
        "Drink a glass of water before you sit down again!",
        "Walk to the window and back; your back will thank you.",
        "Is your chair at the right height, and are your feet flat on the floor?",
        "Breathe in deeply through your nose, hold it, and breathe out through your mouth.",
        "Your work will still be here in a few minutes.",
    };
    QString text;
    for (int i = first; text.size() < chars; ++i)
        text += QLatin1String(pool[i % 8]) + QLatin1Char(' ');
    text.truncate(chars);
    return text.trimmed();
}

// How long the built-in voice takes to say the text, and in how many phrases.
bool MeasureSpeech(const QString& text, double* seconds, int* phrases) {
    Probe probe;
    if (!probe.Start({QStringLiteral("measure"), text}, QProcessEnvironment::systemEnvironment()))
        return false;
    if (!probe.WaitFor("finished", 60000))
        return false;
    for (const QByteArray& line : probe.Output().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.value(0) == "measured") {
            *seconds = words.value(1).toDouble();
            *phrases = words.value(2).toInt();
        }
    }
    return probe.Finish(10000) && *seconds > 0;
}

bool Running(PrivateDesktop& desktop) {
    return desktop.Program().state() == QProcess::Running;
}

// Which of the program's libraries are loaded.
QByteArray Maps(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// A break text of 2,000 characters and a work text of 500, spoken by the
// real program at the end of a work period and of the break that follows:
// the second waits for the first, each is heard to its end, and the program
// runs on with its message windows.
TEST(SpokenTexts, LongTextsAreHeardToTheirEndAndTheProgramRunsOn) {
    QString error;
    if (!PrivatePulse::Available(&error))
        GTEST_SKIP() << "no PulseAudio on this machine: " << error.toStdString();
    const QString breakText = Sentences(2000, 0);
    const QString workText = Sentences(500, 3);
    double breakSeconds = 0, workSeconds = 0;
    int breakPhrases = 0, workPhrases = 0;
    ASSERT_TRUE(MeasureSpeech(breakText, &breakSeconds, &breakPhrases));
    ASSERT_TRUE(MeasureSpeech(workText, &workSeconds, &workPhrases));
    const double saying = breakSeconds + workSeconds;
    const int phrases = breakPhrases + workPhrases;
    std::printf("the texts take %.1f s and %.1f s to say, in %d and %d phrases\n", breakSeconds,
                workSeconds, breakPhrases, workPhrases);

    PrivatePulse pulse;
    ASSERT_TRUE(pulse.Start(&error)) << error.toStdString();
    PrivateDesktop desktop;
    ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
    const QMap<QString, QString> audio = pulse.ClientVariables();
    for (const char* name : {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_SINK"})
        desktop.SetEnvironment(QLatin1String(name), audio.value(QLatin1String(name)));
    desktop.WriteSettings({"FirstTime=False",
                           "ShowPrefsOnStart=False",
                           "AddToLogInItems=False",
                           "WorkMins=1",
                           "BreakMins=1",
                           "PostponeMins=5",
                           "PlayBreakSound=True",
                           "BreakSound=Hero",
                           "BreakVolume=100",
                           "BreakMsg=True",
                           "BreakCustom=" + breakText,
                           "BreakSpeak=True",
                           "BreakMsgHasColour=False",
                           "PlayWorkSound=True",
                           "WorkSound=Tink",
                           "WorkVolume=50",
                           "WorkMsg=True",
                           "WorkCustom=" + workText,
                           "WorkSpeak=True",
                           "WorkMsgHasColour=False"});

    ASSERT_TRUE(pulse.StartRecording(&error)) << error.toStdString();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(20000)) << "the tray item never registered";
    const QString title = QStringLiteral("Orvanti Dozel");
    ASSERT_TRUE(desktop.WaitForWindow(title, 90000)) << "no break message appeared";
    const double breakAt = clock.elapsed() / 1000.0;
    ASSERT_TRUE(desktop.WaitForNoWindow(title, 40000)) << "the break message never closed";
    ASSERT_TRUE(desktop.WaitForWindow(title, 150000)) << "no work message appeared";
    const double workAt = clock.elapsed() / 1000.0;
    EXPECT_LT(workAt - breakAt, breakSeconds) << "the texts would not overlap: nothing queued";
    EXPECT_TRUE(Running(desktop));

    // The whole of both texts, with room for the pauses between phrases.
    // Room for slow synthesis between phrases (a sanitizer build, a busy machine).
    const Recording heard = pulse.FinishRecording(breakAt + saying + 2.0 * phrases + 10.0);
    ASSERT_GT(heard.samples.size(), 0u) << "the recording is incomplete";
    EXPECT_TRUE(Running(desktop)) << "the program ended while it spoke";

    const double sound = heard.Onset(kSilence);
    ASSERT_GE(sound, 0.0) << "nothing was heard";
    const double soundEnd = heard.QuietFrom(kSilence, sound, 0.3);
    ASSERT_GT(soundEnd, sound);
    const double speech = heard.Onset(kSilence, 0.01, soundEnd);
    ASSERT_GT(speech, 0.0) << "no speech after the sound";
    const double spoken = heard.Offset(kSilence) - speech;
    std::printf("heard %.1f s of speech for %.1f s of text\n", spoken, saying);
    // Cut short, or one text cutting off the other, is heard shorter.
    EXPECT_GE(spoken, 0.97 * saying);
    // How long the whole took depends on how fast this machine synthesises
    // (a sanitizer build or a busy machine is far slower): a figure to read,
    // not a check.
    std::printf("speech ended %.1f s into a %.1f s recording\n", heard.Offset(kSilence),
                heard.Seconds());

    const QByteArray maps = Maps(desktop.ProgramPid());
    EXPECT_TRUE(maps.contains("libflite")) << "the built-in voice was not used";
    EXPECT_FALSE(maps.contains("libqtexttospeech_flite")) << "Qt's flite engine was loaded";
    EXPECT_TRUE(desktop.Terminate(10000));
    EXPECT_EQ(desktop.Program().exitStatus(), QProcess::NormalExit);
}

// The program at the end of a work period with speech on and no audio
// server, and a copy of it without its sound and speech plug-in (no speech
// engine at all): both show the message and run on, silently.
TEST(SpokenTexts, WithoutAnAudioServerOrASpeechEngineTheProgramGoesOnSilently) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile config(root.filePath(QStringLiteral("client.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    // The copy: the program and its resources, but no lib/ folder.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("copy/bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("copy/share")));
    const QString copy = root.filePath(QStringLiteral("copy/bin/orvanti-dozel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTI_EXE), copy));
    ASSERT_TRUE(QFile::link(QStringLiteral(ORVANTI_RESOURCE_DIR),
                            root.filePath(QStringLiteral("copy/share/orvanti-dozel"))));

    QString error;
    PrivateDesktop noServer, noEngine;
    ASSERT_TRUE(noServer.Start(&error)) << error.toStdString();
    ASSERT_TRUE(noEngine.Start(&error)) << error.toStdString();
    const QString text = Sentences(500, 1);
    for (PrivateDesktop* desktop : {&noServer, &noEngine}) {
        desktop->SetEnvironment(QStringLiteral("PULSE_SERVER"),
                                QStringLiteral("unix:") + root.filePath(QStringLiteral("none")));
        desktop->SetEnvironment(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());
        desktop->WriteSettings(
            {"FirstTime=False", "ShowPrefsOnStart=False", "AddToLogInItems=False", "WorkMins=1",
             "BreakMins=15", "PlayBreakSound=True", "BreakSound=Hero", "BreakVolume=100",
             "BreakMsg=True", "BreakCustom=" + text, "BreakSpeak=True", "BreakMsgHasColour=False"});
    }
    ASSERT_TRUE(noServer.Launch());
    ASSERT_TRUE(noEngine.Launch(copy));
    const QString title = QStringLiteral("Orvanti Dozel");
    for (PrivateDesktop* desktop : {&noServer, &noEngine}) {
        const char* which = desktop == &noServer ? "no audio server" : "no speech engine";
        ASSERT_TRUE(desktop->WaitForItem(20000)) << which;
        EXPECT_TRUE(desktop->WaitForWindow(title, 90000)) << which << ": no break message";
        // Still answering on its tray item, in its break.
        EXPECT_TRUE(WaitUntil([&] { return desktop->ToolTip().startsWith("Break"); }, 10000))
            << which << ": " << desktop->ToolTip().toStdString();
        EXPECT_TRUE(Running(*desktop)) << which;
        EXPECT_TRUE(desktop->Terminate(10000)) << which;
        EXPECT_EQ(desktop->Program().exitStatus(), QProcess::NormalExit) << which;
    }
}

} // namespace
