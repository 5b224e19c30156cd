// What a listener hears: the program's sounds, the desktop bell and speech,
// played through the program's own notification services (the audioprobe
// helper) into a private PulseAudio server's null sink and recorded from the
// sink's monitor.

#include "desktop.h"
#include "pulse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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

// Whether the process has loaded the speech engine's plug-in.
bool SpeechLoaded(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("plugins/texttospeech/");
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

} // namespace
