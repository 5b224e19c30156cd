// What a listener hears: the program's sounds, the desktop bell and speech,
// played through the program's own notification services (the audioprobe
// helper) into a private PulseAudio server's null sink and recorded from the
// sink's monitor.

#include "../support/tonefile.h"
#include "audio/protocol.h"
#include "desktop.h"
#include "pulse.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/types.h>

namespace {

const QString kProbe = QStringLiteral(ORVANTI_BIN_DIR "/audioprobe");
const QString kBreakText = QStringLiteral("Time to take a break from this computer!");
// A 10 ms window quieter than this (about -50 dBFS) counts as silence.
constexpr double kSilence = 0.003;

// The environment with the speech service's autospawn turned off: the
// client library would otherwise start a speech service that outlives the
// test.
QProcessEnvironment NoAutospawn(QProcessEnvironment env) {
    static QTemporaryDir config;
    static const bool written = [] {
        QDir().mkpath(config.filePath(QStringLiteral("speech-dispatcher")));
        QFile conf(config.filePath(QStringLiteral("speech-dispatcher/speechd.conf")));
        return conf.open(QIODevice::WriteOnly) && conf.write("DisableAutoSpawn\n") > 0;
    }();
    if (written)
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    return env;
}

// The helper program: runs its actions at once, says "finished" when nothing
// plays any more, and stays until its input closes.
class Probe {
public:
    bool Start(const QStringList& actions, const QProcessEnvironment& env) {
        m_process.setProcessEnvironment(NoAutospawn(env));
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

// With no speech service (none runs here) only the built-in English voice
// is left: a German text is not spelled out with it, and the English text
// after it is heard.
TEST_F(Audio, AGermanTextWithoutTheSpeechServiceIsNotHeard) {
    Recording german, after;
    const QString text =
        QString::fromUtf8("Zeit f\xC3\xBCr eine Pause. Steh auf und geh ein paar Schritte.");
    ASSERT_NO_FATAL_FAILURE(Hear({"speakin", "de", text}, 4.0, &german));
    EXPECT_EQ(german.SoundingSeconds(kSilence), 0.0) << "the German text was spoken in English";
    ASSERT_NO_FATAL_FAILURE(
        Hear({"speakin", "de", text, "speakin", "en", kBreakText}, 8.0, &after));
    EXPECT_GE(after.SoundingSeconds(kSilence), 1.0) << "the English text after it was not heard";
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

// ---- The program's audio helper, driven directly -------------------------------

const QString kHelper = QStringLiteral(ORVANTI_AUDIO_HELPER);

// The helper program that plays the program's sounds and speaks its texts,
// fed its commands as the program feeds them.
class Helper {
public:
    bool Start(const QProcessEnvironment& env) {
        m_process.setProcessEnvironment(NoAutospawn(env));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(kHelper, QStringList());
        return m_process.waitForStarted(10000);
    }
    void Sound(const QString& name, int volume) {
        m_process.write(AudioProtocol::SoundLine(ResourceDir(), name, volume));
    }
    void Say(const QString& text) { m_process.write(AudioProtocol::SayLine(text)); }
    void SayIn(const QString& text, const QByteArray& language) {
        m_process.write(AudioProtocol::SayLine(text, QString::fromLatin1(language)));
    }

    // Waits for the line to come again, after those already waited for.
    bool WaitFor(const QByteArray& line, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            m_output += m_process.readAllStandardOutput();
            const QList<QByteArray> lines = m_output.split('\n');
            for (qsizetype i = m_seen; i + 1 < lines.size(); ++i)
                if (lines[i] == line) {
                    m_seen = i + 1;
                    return true;
                }
            if (clock.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(50);
        }
    }
    bool Running() const { return m_process.state() == QProcess::Running; }
    QByteArray Output() const { return m_output; }

    ~Helper() {
        // Its input closed, it ends at once.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_output;
    qsizetype m_seen = 0;
};

// An audio server that was killed and started again, or stopped (SIGSTOP)
// and continued: a sound asked for meanwhile is given up within seconds, and
// the next sound after it came back is heard.
TEST(AudioServerOutages, TheNextSoundAfterTheServerCameBackIsHeard) {
    QString error;
    if (!PrivatePulse::Available(&error))
        GTEST_SKIP() << "no PulseAudio on this machine: " << error.toStdString();
    PrivatePulse pulse;
    ASSERT_TRUE(pulse.Start(&error)) << error.toStdString();
    Helper helper;
    ASSERT_TRUE(helper.Start(pulse.ClientEnvironment()));
    auto heard = [&](const char* when) {
        QString why;
        ASSERT_TRUE(pulse.StartRecording(&why, true)) << why.toStdString();
        helper.Sound(QStringLiteral("Glass"), 100);
        const Recording r = pulse.FinishRecording(2.0);
        EXPECT_GT(r.Peak(), 0.1) << "no sound " << when;
        EXPECT_TRUE(helper.WaitFor(AudioProtocol::kIdle, 5000)) << when;
    };
    ASSERT_NO_FATAL_FAILURE(heard("at first"));

    pulse.Stop();
    helper.Sound(QStringLiteral("Glass"), 100);
    EXPECT_TRUE(helper.WaitFor(AudioProtocol::kIdle, 5000))
        << "the sound waits for a server that is gone";
    ASSERT_TRUE(pulse.Start(&error)) << error.toStdString();
    ASSERT_NO_FATAL_FAILURE(heard("after the server was killed and started again"));

    const qint64 server = pulse.ServerPid();
    ASSERT_GT(server, 0);
    ASSERT_EQ(::kill(pid_t(server), SIGSTOP), 0);
    helper.Sound(QStringLiteral("Glass"), 100);
    const bool gaveUp = helper.WaitFor(AudioProtocol::kIdle, 8000);
    ::kill(pid_t(server), SIGCONT);
    EXPECT_TRUE(gaveUp) << "the sound waits for a server that hangs";
    ASSERT_NO_FATAL_FAILURE(heard("after the server was continued"));
    EXPECT_TRUE(helper.Running());
}

// ---- The desktop's speech service ----------------------------------------------

// The process ids of the process's children.
QList<qint64> ChildrenOf(qint64 pid) {
    QList<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (name) state ppid ...: the name may hold spaces.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.value(1).toLongLong() == pid)
            children << child;
    }
    return children;
}

// speech-dispatcher with its espeak-ng output module, on a socket of its own,
// speaking into the private audio server. Everything it starts is stopped
// with it.
class SpeechDispatcher {
public:
    static bool Available() {
        return !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty() &&
               QFileInfo::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"));
    }
    bool Start(const QProcessEnvironment& audio) {
        QProcessEnvironment env = audio;
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("service.log")));
        m_process.start(QStringLiteral("speech-dispatcher"),
                        {"-s", "-t", "0", "-c", "unix_socket", "-S", Socket(), "-P",
                         m_dir.filePath(QStringLiteral("pid")), "-L", m_dir.path()});
        return m_process.waitForStarted(10000) &&
               WaitUntil([&] { return QFileInfo::exists(Socket()); }, 15000);
    }
    QString Socket() const { return m_dir.filePath(QStringLiteral("speechd.sock")); }
    QString Address() const { return QStringLiteral("unix_socket:") + Socket(); }
    qint64 Pid() const { return m_process.processId(); }
    // Its output modules, to be stopped with it.
    void NoteModules() {
        for (qint64 child : ChildrenOf(Pid()))
            if (!m_modules.contains(child))
                m_modules << child;
    }
    ~SpeechDispatcher() {
        NoteModules();
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(Pid()), SIGCONT);
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        for (qint64 module : m_modules) {
            ::kill(pid_t(module), SIGCONT);
            ::kill(pid_t(module), SIGKILL);
        }
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QList<qint64> m_modules;
};

// The audio helper speaking through a speech service of its own (a new one
// for each round, so that nothing of one round is heard in the next) into a
// private audio server, which records what is heard.
class SpeechService : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivatePulse::Available(&error))
            GTEST_SKIP() << "no PulseAudio on this machine: " << error.toStdString();
        if (!SpeechDispatcher::Available())
            GTEST_SKIP() << "speech-dispatcher with espeak-ng is not installed";
        ASSERT_TRUE(pulse.Start(&error)) << error.toStdString();
    }

    // Starts the service, then the helper with what `more` adds to its
    // environment, then the recording.
    void Start(SpeechDispatcher& service, Helper& helper,
               const std::function<void(QProcessEnvironment&)>& more = {}) {
        ASSERT_TRUE(service.Start(pulse.ClientEnvironment())) << "speech-dispatcher did not start";
        QProcessEnvironment env = pulse.ClientEnvironment();
        env.insert(QStringLiteral("SPEECHD_ADDRESS"), service.Address());
        if (more)
            more(env);
        ASSERT_TRUE(helper.Start(env));
        ASSERT_TRUE(pulse.StartRecording(&error)) << error.toStdString();
    }

    PrivatePulse pulse;
    QString error;
};

// A text in another language goes to the speech service with its language
// and is heard in its voice; a language it has no voice for is not spoken.
// The program tells the helper its language as it starts it, so that the
// voices (espeak-ng lists about 13,000) are looked up while the service
// opens, not while a text waits.
TEST_F(SpeechService, SpeaksALanguageItHasAVoiceForAndPassesOverOneItHasNot) {
    const QString text =
        QString::fromUtf8("Zeit f\xC3\xBCr eine Pause. Steh auf und geh ein paar Schritte.");
    for (const char* language : {"de", "qaa"}) {
        SCOPED_TRACE(language);
        const bool voice = qstrcmp(language, "qaa") != 0;
        SpeechDispatcher service;
        Helper helper;
        ASSERT_NO_FATAL_FAILURE(Start(service, helper, [&](QProcessEnvironment& env) {
            env.insert(QStringLiteral("ORVANTI_DOZEL_SPEECH_LANGUAGE"), QLatin1String(language));
        }));
        // The helper lists the service's voices before it speaks or passes
        // over, which takes seconds on a busy machine: what was heard is
        // read once it has finished with the text.
        QElapsedTimer clock;
        clock.start();
        helper.SayIn(text, language);
        ASSERT_TRUE(helper.WaitFor(AudioProtocol::kIdle, 60000)) << helper.Output().toStdString();
        const Recording heard = pulse.FinishRecording(clock.elapsed() / 1000.0 + 1.0);
        if (voice)
            EXPECT_GE(heard.SoundingSeconds(kSilence), 1.0)
                << "the service's German voice was not heard";
        else
            EXPECT_EQ(heard.SoundingSeconds(kSilence), 0.0) << "a text without a voice was spoken";
        EXPECT_FALSE(helper.Output().contains(AudioProtocol::VoiceLine(QStringLiteral("built-in"))))
            << helper.Output().toStdString();
    }
}

// Speech goes through the desktop's speech service while it answers; killed
// or stopped (SIGSTOP) in the middle of a text, the built-in voice takes over
// within seconds and says the rest.
TEST_F(SpeechService, SpeaksAndHandsOverToTheBuiltInVoiceWhenItDiesOrHangs) {
    const QString text = QStringLiteral(
        "Time to take a break from this computer. Stand up and stretch your arms. Look at "
        "something far away for a while. Drink a glass of water before you sit down again.");
    for (const int signal : {SIGKILL, SIGSTOP}) {
        const char* how = signal == SIGKILL ? "killed" : "stopped";
        SCOPED_TRACE(how);
        SpeechDispatcher service;
        Helper helper;
        ASSERT_NO_FATAL_FAILURE(Start(service, helper));
        QElapsedTimer clock;
        clock.start();
        helper.Say(text);
        ASSERT_TRUE(
            helper.WaitFor(AudioProtocol::VoiceLine(QStringLiteral("speechd")).trimmed(), 5000))
            << helper.Output().toStdString();
        // Once the service is heard, it is cut off.
        double spokeAt = -1;
        for (double upTo = 1.0; spokeAt < 0 && upTo < 12.0; upTo += 0.5)
            spokeAt = pulse.FinishRecording(upTo).Onset(kSilence);
        ASSERT_GE(spokeAt, 0.0) << "the service said nothing";
        const Recording before = pulse.FinishRecording(spokeAt + 1.0);
        service.NoteModules();
        const double cutAt = clock.elapsed() / 1000.0;
        ASSERT_EQ(::kill(pid_t(service.Pid()), signal), 0);
        ASSERT_TRUE(
            helper.WaitFor(AudioProtocol::VoiceLine(QStringLiteral("built-in")).trimmed(), 8000))
            << helper.Output().toStdString();
        const double tookOver = clock.elapsed() / 1000.0;
        EXPECT_LE(tookOver - cutAt, 4.0) << "the built-in voice took long to take over";
        const Recording after = pulse.FinishRecording(tookOver + 6.0);
        EXPECT_GT(after.Rms(tookOver + 0.5, tookOver + 6.0), kSilence)
            << "the built-in voice did not go on";
        EXPECT_GT(before.Rms(spokeAt, spokeAt + 1.0), kSilence);
        EXPECT_TRUE(helper.Running());
    }
}

// ---- The program announcing a period ------------------------------------------------

// The speech service's client library starts the service when it is
// installed and not running; the user's setting DisableAutoSpawn prevents it.
bool NoSpeechServiceStarted(const PrivateDesktop& desktop) {
    const QString folder = desktop.ConfigHome() + QStringLiteral("/speech-dispatcher");
    QFile conf(folder + QStringLiteral("/speechd.conf"));
    return QDir().mkpath(folder) && conf.open(QIODevice::WriteOnly) &&
           conf.write("DisableAutoSpawn\n") > 0;
}

// The same program on three desktops at once: one with a working audio server,
// one with none, and one whose server hangs (SIGSTOP) from just before the
// switch. Each switches to a one-minute break with sound, speech and its
// message window: the sound first, the voice 1.5 s later, then the window;
// with no server, or a hanging one, the window still comes on time and the
// tray item keeps answering. The break ends 60 s after it began, its message
// window included.
TEST(Announcement, OnTimeInOrderAndThePeriodKeepsItsLength) {
    QString error;
    if (!PrivatePulse::Available(&error))
        GTEST_SKIP() << "no PulseAudio on this machine: " << error.toStdString();
    PrivatePulse pulse, hanging;
    ASSERT_TRUE(pulse.Start(&error)) << error.toStdString();
    ASSERT_TRUE(hanging.Start(&error)) << error.toStdString();
    QTemporaryDir root;
    QFile config(root.filePath(QStringLiteral("client.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();

    struct Run {
        const char* name = nullptr;
        PrivateDesktop desktop;
        double switchedAt = -1;
        double windowAt = -1;
        double backAt = -1;
    };
    Run runs[3];
    runs[0].name = "working server";
    runs[1].name = "no server";
    runs[2].name = "hanging server";
    const QStringList settings = {"FirstTime=False",       "ShowPrefsOnStart=False",
                                  "AddToLogInItems=False", "WorkMins=1",
                                  "BreakMins=1",           "PlayBreakSound=True",
                                  "BreakSound=Glass",      "BreakVolume=100",
                                  "BreakMsg=True",         "BreakCustom=",
                                  "BreakSpeak=True",       "BreakMsgHasColour=False",
                                  "PlayWorkSound=False",   "WorkMsg=False"};
    for (Run& run : runs) {
        ASSERT_TRUE(run.desktop.Start(&error)) << run.name << ": " << error.toStdString();
        // Speech from the built-in voice: no speech service answers here,
        // and none is started for the program.
        run.desktop.SetEnvironment(QStringLiteral("SPEECHD_ADDRESS"),
                                   QStringLiteral("unix_socket:") + root.filePath("nobody"));
        ASSERT_TRUE(NoSpeechServiceStarted(run.desktop));
        run.desktop.WriteSettings(settings);
    }
    const QMap<QString, QString> audio = pulse.ClientVariables();
    const QMap<QString, QString> hung = hanging.ClientVariables();
    for (const char* name : {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_SINK"}) {
        runs[0].desktop.SetEnvironment(QLatin1String(name), audio.value(QLatin1String(name)));
        runs[2].desktop.SetEnvironment(QLatin1String(name), hung.value(QLatin1String(name)));
    }
    runs[1].desktop.SetEnvironment(QStringLiteral("PULSE_SERVER"),
                                   QStringLiteral("unix:") + root.filePath(QStringLiteral("none")));
    runs[1].desktop.SetEnvironment(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());

    ASSERT_TRUE(pulse.StartRecording(&error)) << error.toStdString();
    QElapsedTimer clock;
    clock.start();
    for (Run& run : runs)
        ASSERT_TRUE(run.desktop.Launch()) << run.name;
    for (Run& run : runs)
        ASSERT_TRUE(run.desktop.WaitForItem(20000)) << run.name << ": no tray item";

    // The hanging server stops answering shortly before the switch.
    ASSERT_TRUE(WaitUntil([&] { return clock.elapsed() > 50000; }, 60000));
    const qint64 hungPid = hanging.ServerPid();
    ASSERT_EQ(::kill(pid_t(hungPid), SIGSTOP), 0);

    // Watch each tray for the switch and each screen for the window, while
    // the trays must keep answering. Looked at often: the times are measured.
    constexpr int kTimingPollMs = 20;
    const QString title = QStringLiteral("Orvanti Dozel");
    auto now = [&] {
        return clock.elapsed() / 1000.0;
    };
    const bool all = WaitUntil(
        [&] {
            bool done = true;
            for (Run& run : runs) {
                if (run.switchedAt < 0 && run.desktop.ToolTip().startsWith("Break"))
                    run.switchedAt = now();
                if (run.switchedAt >= 0 && run.windowAt < 0 && run.desktop.WaitForWindow(title, 0))
                    run.windowAt = now();
                done = done && run.windowAt >= 0;
            }
            return done;
        },
        90000, kTimingPollMs);
    ::kill(pid_t(hungPid), SIGCONT);
    ASSERT_TRUE(all) << "not every program switched and showed its window";
    for (Run& run : runs) {
        SCOPED_TRACE(run.name);
        const double delay = run.windowAt - run.switchedAt;
        std::printf("%s: the message window came %.2f s after the switch\n", run.name, delay);
        EXPECT_GE(delay, 1.3) << "the window did not wait for the voice's turn";
        EXPECT_LE(delay, 3.0) << "the window came late";
    }

    // What was heard from the working server: the whole sound, then the voice.
    const Recording heard = pulse.FinishRecording(runs[0].windowAt + 4.0);
    ASSERT_GT(heard.samples.size(), 0u) << "the recording is incomplete";
    const double sound = heard.Onset(kSilence, 0.01, 30.0);
    ASSERT_GE(sound, 0.0) << "nothing was heard";
    EXPECT_NEAR(sound, runs[0].switchedAt, 1.0) << "the sound did not come at the switch";
    const double soundEnd = heard.QuietFrom(kSilence, sound, 0.2);
    ASSERT_GT(soundEnd, sound);
    const double speech = heard.Onset(kSilence, 0.01, soundEnd);
    ASSERT_GT(speech, 0.0) << "no speech after the sound";
    EXPECT_GE(speech - sound, 1.4) << "the voice did not wait for the sound";
    EXPECT_LE(speech - sound, 2.5);
    Recording glass;
    {
        QTemporaryDir dir;
        Probe probe;
        const QString path = dir.filePath(QStringLiteral("glass.raw"));
        ASSERT_TRUE(probe.Start({QStringLiteral("decode"), QStringLiteral("Glass"), path},
                                QProcessEnvironment::systemEnvironment()));
        ASSERT_TRUE(probe.WaitFor("finished", 10000));
        glass = Recording::FromRawFloat(path, PrivatePulse::Rate);
    }
    // Heard whole: as long as the file, from first sample to last.
    const double fileLength = glass.Offset(kSilence) - glass.Onset(kSilence);
    EXPECT_NEAR(soundEnd - sound, fileLength, 0.05);

    // Back to work one minute after each break began.
    ASSERT_TRUE(WaitUntil(
        [&] {
            bool done = true;
            for (Run& run : runs) {
                if (run.backAt < 0 && run.desktop.ToolTip().startsWith("Work"))
                    run.backAt = now();
                done = done && run.backAt >= 0;
            }
            return done;
        },
        90000, kTimingPollMs))
        << "a break did not end";
    for (Run& run : runs) {
        SCOPED_TRACE(run.name);
        std::printf("%s: the break lasted %.2f s\n", run.name, run.backAt - run.switchedAt);
        EXPECT_NEAR(run.backAt - run.switchedAt, 60.0, 1.0);
        EXPECT_TRUE(run.desktop.Terminate(10000));
    }
}

// ---- Sound files of odd shapes ----------------------------------------------

// An AIFF file of a tone with this shape; frames may be 0.
bool WriteTone(const QString& path, int rate, int channels, qint64 frames) {
    return WriteAiff(path, rate, channels, frames, [](qint64 frame, int) {
        return float(0.5 * std::sin(2 * M_PI * 0.1 * double(frame)));
    });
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

} // namespace
