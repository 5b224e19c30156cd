// Sounds without an audio server: reading the files, the volume, which
// sound or bell a name leads to, the conversion for the output device, and
// the sound files the preferences offer; then the lines the program and its
// audio helper exchange, the program's side of the helper, and the helper.

#include "audio/audiooutput.h"
#include "audio/protocol.h"
#include "audio/sound.h"
#include "audio/voicelibrary.h"
#include "base/resources.h"
#include "notices/audiohelper.h"
#include "settings/sounds.h"
#include "support/tonefile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes an AIFF file of a 440 Hz sine at the amplitude, the same in every
// channel but scaled by (channel + 1) / channels.
bool WriteSine(const QString& path, int rate, int channels, double seconds, double amplitude) {
    return WriteAiff(path, rate, channels, qint64(seconds * rate), [&](qint64 frame, int channel) {
        return float(amplitude * (channel + 1) / channels *
                     std::sin(2 * M_PI * 440.0 * double(frame) / rate));
    });
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// An output that only writes down what it was given.
class RecordingOutput : public Sound::Output {
public:
    RecordingOutput() { Sound::SetOutput(this); }
    ~RecordingOutput() override { Sound::SetOutput(nullptr); }

    void Play(const Sound::Clip& clip) override { played.push_back(clip); }
    void Bell() override { ++bells; }

    std::vector<Sound::Clip> played;
    int bells = 0;
};

// ---- Reading a file ---------------------------------------------------------

TEST(SoundDecode, ReadsRateChannelsAndSamples) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Tone.aiff");
    ASSERT_TRUE(WriteSine(path, 22050, 2, 0.25, 0.5));
    const Sound::Clip clip = Sound::Decode(path);
    ASSERT_FALSE(clip.IsEmpty());
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.Frames(), 5512);
    EXPECT_NEAR(clip.Seconds(), 0.25, 0.001);
    // Frame 5 of the left channel is half the right one; 16-bit precision.
    const double expected = 0.5 * std::sin(2 * M_PI * 440.0 * 5 / 22050);
    EXPECT_NEAR(clip.samples[10], expected / 2, 1e-4);
    EXPECT_NEAR(clip.samples[11], expected, 1e-4);
}

TEST(SoundDecode, WhatIsNotAudioGivesAnEmptyClip) {
    QTemporaryDir dir;
    const QString garbage = dir.filePath("Garbage.aiff");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FORM this is not a sound at all");
    file.close();
    const QString empty = dir.filePath("Empty.aiff");
    QFile(empty).open(QIODevice::WriteOnly);

    for (const QString& path : {garbage, empty, dir.filePath("Missing.aiff"), dir.path()})
        EXPECT_TRUE(Sound::Decode(path).IsEmpty()) << path.toStdString();
}

// ---- Volume -------------------------------------------------------------

struct VolumeCase {
    int volume;
    float gain;
};

class SoundVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(SoundVolume, IsALinearGainAndMinusOneKeepsTheSamples) {
    Sound::Clip clip;
    clip.sampleRate = 8000;
    clip.channels = 1;
    clip.samples = {0.0f, 0.5f, -0.8f, 0.25f, -1.0f};
    const std::vector<float> original = clip.samples;
    Sound::ApplyVolume(clip, GetParam().volume);
    ASSERT_EQ(clip.samples.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i)
        EXPECT_FLOAT_EQ(clip.samples[i], original[i] * GetParam().gain) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Volumes, SoundVolume,
                         ::testing::Values(VolumeCase{-1, 1.0f}, VolumeCase{100, 1.0f},
                                           VolumeCase{25, 0.25f}, VolumeCase{50, 0.5f},
                                           VolumeCase{1, 0.01f}, VolumeCase{0, 0.0f},
                                           // Outside 0 to 100: the nearest end.
                                           VolumeCase{150, 1.0f}, VolumeCase{-7, 0.0f}));

// ---- Which sound a name leads to ----------------------------------------------

class SoundPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteSine(dir.filePath("Tone.aiff"), 44100, 1, 0.2, 0.6));
        QFile garbage(dir.filePath("Broken.aiff"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.aiff"));
    }

    QTemporaryDir dir;
    RecordingOutput output;
};

TEST_F(SoundPlay, AnExistingFilePlaysAtTheVolumeWithoutTheBell) {
    Sound::PlayFrom(dir.path(), "Tone", 25);
    Sound::PlayFrom(dir.path(), "Tone", -1);
    Sound::PlayFrom(dir.path(), "Tone", 0);
    EXPECT_EQ(output.bells, 0);
    ASSERT_EQ(output.played.size(), 3u);
    EXPECT_NEAR(Peak(output.played[0].samples), 0.6 * 0.25, 0.001);
    EXPECT_NEAR(Peak(output.played[1].samples), 0.6, 0.001);
    // Volume 0 still plays the sound, silently.
    EXPECT_EQ(output.played[2].Frames(), output.played[1].Frames());
    EXPECT_EQ(Peak(output.played[2].samples), 0.0f);
}

TEST_F(SoundPlay, NoPlayableFileRingsTheBellOnce) {
    const QStringList names = {"Missing", "Broken", "Folder", ""};
    for (const QString& name : names) {
        output.bells = 0;
        Sound::PlayFrom(dir.path(), name, 50);
        EXPECT_EQ(output.bells, 1) << "sound name \"" << name.toStdString() << "\"";
    }
    EXPECT_TRUE(output.played.empty());
}

// Files whose rate, channel count or length no sound card plays count as no
// sound at all; those just inside the bounds play.
struct ShapeCase {
    const char* name;
    int rate;
    int channels;
    double seconds;
    bool plays;
};

class SoundShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SoundShape, OutsideWhatASoundCardPlaysIsTheBell) {
    const ShapeCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(WriteSine(dir.filePath("Odd.aiff"), c.rate, c.channels, c.seconds, 0.5));
    RecordingOutput output;
    Sound::PlayFrom(dir.path(), "Odd", 100);
    EXPECT_EQ(output.played.size(), c.plays ? 1u : 0u);
    EXPECT_EQ(output.bells, c.plays ? 0 : 1);
    EXPECT_EQ(Sound::Decode(dir.filePath("Odd.aiff")).IsEmpty(), !c.plays);
}

INSTANTIATE_TEST_SUITE_P(Files, SoundShape,
                         ::testing::Values(ShapeCase{"rate1", 1, 1, 3.0, false},
                                           ShapeCase{"rate40", 40, 1, 2.0, false},
                                           ShapeCase{"rate49", 49, 1, 2.0, false},
                                           ShapeCase{"rate50", 50, 1, 2.0, false},
                                           ShapeCase{"rate7999", 7999, 1, 0.2, false},
                                           ShapeCase{"rate8000", 8000, 1, 0.2, true},
                                           ShapeCase{"rate192000", 192000, 2, 0.2, true},
                                           ShapeCase{"rate192001", 192001, 1, 0.2, false},
                                           ShapeCase{"channels8", 48000, 8, 0.1, true},
                                           ShapeCase{"channels9", 48000, 9, 0.1, false},
                                           ShapeCase{"channels1000", 44100, 1000, 0.01, false},
                                           ShapeCase{"noFrames", 44100, 1, 0.0, false},
                                           // More samples than a sound of the program ever has.
                                           ShapeCase{"fourMinutes", 48000, 2, 240.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundShape, ClipsOutsideTheBoundsAreNotPlayable) {
    Sound::Clip clip;
    clip.sampleRate = 44100;
    clip.channels = 2;
    clip.samples.assign(100, 0.1f);
    EXPECT_TRUE(Sound::IsPlayable(clip));
    Sound::Clip odd = clip;
    odd.samples.push_back(0.1f); // half a frame
    EXPECT_FALSE(Sound::IsPlayable(odd));
    odd = clip;
    odd.sampleRate = 40;
    EXPECT_FALSE(Sound::IsPlayable(odd));
    odd = clip;
    odd.channels = 0;
    EXPECT_FALSE(Sound::IsPlayable(odd));
    EXPECT_FALSE(Sound::IsPlayable(Sound::Clip()));
}

TEST_F(SoundPlay, NoResourcesFolderRingsTheBell) {
    Sound::PlayFrom(QString(), "Tone", 50);
    EXPECT_EQ(output.bells, 1);
    EXPECT_TRUE(output.played.empty());
}

TEST_F(SoundPlay, TheProgramsOwnSoundsComeFromTheResourcesFolder) {
    Sound::PlayFrom(ResourcesFolder(), "Tink", 100);
    Sound::PlayFrom(ResourcesFolder(), "NoSuchSound", 100);
    EXPECT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.bells, 1);
}

// ---- The offered sounds ----------------------------------------------------

Sound::Clip Resource(const QString& name) {
    return Sound::Decode(ResourcesFolder() + "/" + name + ".aiff");
}

class SoundFile : public ::testing::TestWithParam<QString> {};

// Each sound the preferences offer plays as itself, not as the bell.
TEST_P(SoundFile, PlaysByItsName) {
    RecordingOutput output;
    Sound::PlayFrom(ResourcesFolder(), GetParam(), 100);
    EXPECT_EQ(output.bells, 0);
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.played[0].samples, Resource(GetParam()).samples);
}

TEST_P(SoundFile, IsShortAudibleAndBelowFullScale) {
    const Sound::Clip clip = Resource(GetParam());
    ASSERT_FALSE(clip.IsEmpty()) << "missing or unreadable in " << ResourcesFolder().toStdString();
    EXPECT_GE(clip.Seconds(), 0.05);
    EXPECT_LT(clip.Seconds(), 1.5);
    const float peak = Peak(clip.samples);
    EXPECT_LE(peak, 0.71f) << "louder than -3 dBFS";
    EXPECT_GE(peak, 0.5f);
    // Starts and ends quietly: no click at either end.
    EXPECT_LT(std::abs(clip.samples.front()), 0.05f);
    EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Offered, SoundFile, ::testing::ValuesIn(Sounds::Names()),
                         [](const auto& info) { return info.param.toStdString(); });

// What makes two sounds sound alike, roughly: length, how bright they are
// (zero crossings a second) and the shape of their loudness over time.
struct Character {
    double seconds = 0;
    double crossings = 0;
    std::vector<double> envelope; // RMS in 16 equal parts, the loudest 1
};

Character Describe(const Sound::Clip& clip) {
    Character c;
    c.seconds = clip.Seconds();
    int crossings = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i)
        if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0))
            ++crossings;
    c.crossings = crossings / c.seconds;
    const size_t part = clip.samples.size() / 16;
    double loudest = 0;
    for (size_t p = 0; p < 16; ++p) {
        double sum = 0;
        for (size_t i = p * part; i < (p + 1) * part; ++i)
            sum += double(clip.samples[i]) * clip.samples[i];
        c.envelope.push_back(std::sqrt(sum / double(part)));
        loudest = std::max(loudest, c.envelope.back());
    }
    for (double& e : c.envelope)
        e /= loudest;
    return c;
}

TEST(SoundFiles, AreAllDifferent) {
    const QStringList& names = Sounds::Names();
    std::vector<Character> characters;
    for (const QString& name : names) {
        const Sound::Clip clip = Resource(name);
        ASSERT_FALSE(clip.IsEmpty()) << name.toStdString();
        characters.push_back(Describe(clip));
    }
    for (size_t a = 0; a < characters.size(); ++a) {
        for (size_t b = a + 1; b < characters.size(); ++b) {
            const Character& x = characters[a];
            const Character& y = characters[b];
            const bool length = std::abs(std::log(x.seconds / y.seconds)) > 0.1;
            const bool brightness = std::abs(std::log(x.crossings / y.crossings)) > 0.15;
            double shape = 0;
            for (size_t i = 0; i < x.envelope.size(); ++i)
                shape += std::abs(x.envelope[i] - y.envelope[i]);
            EXPECT_TRUE(length || brightness || shape > 1.0)
                << names[a].toStdString() << " and " << names[b].toStdString() << " sound alike";
        }
    }
}

// ---- What the program and its helper say to each other -----------------------

// A language tag the program sends is one the helper takes; a text never goes
// lost for its tag: with one that is not a tag it goes as English.
struct TagCase {
    const char* tag;
    bool isTag;
};

class LanguageTag : public ::testing::TestWithParam<TagCase> {};

TEST_P(LanguageTag, TheHelperTakesEveryTextTheProgramSends) {
    const TagCase& c = GetParam();
    const QString tag = QString::fromUtf8(c.tag);
    EXPECT_EQ(AudioProtocol::IsLanguageTag(tag), c.isTag);
    const QString text = QStringLiteral("Zeit f\u00fcr eine Pause. \u4f11\u606f\u4e00\u4e0b\u3002");
    QByteArray line = AudioProtocol::SayLine(text, tag);
    ASSERT_TRUE(line.endsWith('\n'));
    line.chop(1);
    EXPECT_FALSE(line.contains('\n'));
    const AudioProtocol::Command command = AudioProtocol::Parse(line);
    ASSERT_EQ(command.kind, AudioProtocol::Command::Say) << line.toStdString();
    EXPECT_EQ(command.text, text);
    EXPECT_EQ(command.language, c.isTag ? tag : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Tags, LanguageTag,
    ::testing::Values(TagCase{"de", true}, TagCase{"pt-BR", true}, TagCase{"zh-CN", true},
                      TagCase{"en", true}, TagCase{"zh-Hant-TW", true}, TagCase{"es-419", true},
                      TagCase{"qaa", true}, TagCase{"x", true}, TagCase{"", false},
                      TagCase{"1de", false}, TagCase{"419", false}, TagCase{"pt_BR", false},
                      TagCase{"de-", false}, TagCase{"-de", false}, TagCase{"de--x", false},
                      TagCase{"abcdefghi", false}, TagCase{"de-abcdefghi", false},
                      TagCase{"de x", false}, TagCase{"de\nsound 100 Lw== R2xhc3M=", false},
                      TagCase{"en\r", false}, TagCase{"\u00e9n", false},
                      TagCase{"de;rm -rf", false}, TagCase{"..", false}));

// Lines the helper could be sent, and the command each is.
struct LineCase {
    const char* name;
    const char* line;
    AudioProtocol::Command command;
};

AudioProtocol::Command SoundCommand(int volume, const char* folder, const char* name) {
    AudioProtocol::Command command;
    command.kind = AudioProtocol::Command::Sound;
    command.volume = volume;
    command.folder = QString::fromUtf8(folder);
    command.name = QString::fromUtf8(name);
    return command;
}

AudioProtocol::Command SayCommand(const char* text, const char* language = "") {
    AudioProtocol::Command command;
    command.kind = AudioProtocol::Command::Say;
    command.text = QString::fromUtf8(text);
    command.language = QString::fromLatin1(language);
    return command;
}

class CommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLine, ReadsAsTheCommandAndBack) {
    const LineCase& c = GetParam();
    const AudioProtocol::Command command = AudioProtocol::Parse(QByteArray(c.line));
    EXPECT_EQ(command.kind, c.command.kind);
    EXPECT_TRUE(command == c.command)
        << "read as " << command.kind << " " << command.volume << " "
        << command.folder.toStdString() << " " << command.name.toStdString() << " "
        << command.text.toStdString() << " " << command.language.toStdString();
    if (command.kind == AudioProtocol::Command::None)
        return;
    const QByteArray again = AudioProtocol::Line(command);
    EXPECT_TRUE(AudioProtocol::Parse(again.chopped(1)) == command) << again.toStdString();
}

// "/a folder/with spaces" and "Glass"; "Time to stretch." and "Caf\u00e9 \u2615".
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLine,
    ::testing::Values(
        LineCase{"Sound", "sound 40 L2EgZm9sZGVyL3dpdGggc3BhY2Vz R2xhc3M=",
                 SoundCommand(40, "/a folder/with spaces", "Glass")},
        LineCase{"SoundAsItIs", "sound -1 Lw== R2xhc3M=", SoundCommand(-1, "/", "Glass")},
        LineCase{"SoundEmptyFields", "sound 0  ", SoundCommand(0, "", "")},
        LineCase{"Say", "say VGltZSB0byBzdHJldGNoLg==", SayCommand("Time to stretch.")},
        LineCase{"SayInALanguage", "say Q2Fmw6kg4piV pt-BR",
                 SayCommand("Caf\u00e9 \u2615", "pt-BR")},
        LineCase{"SayNothing", "say ", SayCommand("")}, LineCase{"Empty", "", {}},
        LineCase{"Unknown", "play R2xhc3M=", {}}, LineCase{"UpperCase", "SAY VGltZQ==", {}},
        LineCase{"SayWithoutText", "say", {}}, LineCase{"SayBadTag", "say VGltZQ== 1de", {}},
        LineCase{"SayEmptyTag", "say VGltZQ== ", {}},
        LineCase{"SayTooManyFields", "say VGltZQ== de x", {}},
        LineCase{"SayNotBase64", "say Time!", {}},
        LineCase{"SoundVolumeNotANumber", "sound loud Lw== R2xhc3M=", {}},
        LineCase{"SoundVolumeTooLarge", "sound 99999999999 Lw== R2xhc3M=", {}},
        LineCase{"SoundWithoutName", "sound 40 Lw==", {}},
        LineCase{"SoundNameNotBase64", "sound 40 Lw== Gl@ss", {}},
        LineCase{"CarriageReturn", "say VGltZQ==\r", {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* line;
    AudioProtocol::Answer::Kind kind;
    const char* engine;
};

class AnswerLine : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerLine, ReadsAsTheAnswer) {
    const AnswerCase& c = GetParam();
    const AudioProtocol::Answer answer = AudioProtocol::ParseAnswer(QByteArray(c.line));
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.engine, QString::fromUtf8(c.engine));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerLine,
    ::testing::Values(AnswerCase{"beep", AudioProtocol::Answer::Beep, ""},
                      AnswerCase{"idle", AudioProtocol::Answer::Idle, ""},
                      AnswerCase{"voice speechd", AudioProtocol::Answer::Voice, "speechd"},
                      AnswerCase{"voice built-in", AudioProtocol::Answer::Voice, "built-in"},
                      AnswerCase{"beep ", AudioProtocol::Answer::Other, ""},
                      AnswerCase{"idler", AudioProtocol::Answer::Other, ""},
                      AnswerCase{"voice", AudioProtocol::Answer::Other, ""},
                      AnswerCase{"", AudioProtocol::Answer::Other, ""}));

// Lines come through a pipe in pieces of any size: each whole line is read
// once, and a piece of one waits for the rest.
TEST(AudioLines, ArriveWholeHoweverThePipeCutsThem) {
    const QByteArray stream = AudioProtocol::SoundLine(QStringLiteral("/sounds"), "Glass", 40) +
                              AudioProtocol::SayLine(QStringLiteral("One.\nTwo."), "de") + '\n' +
                              AudioProtocol::VoiceLine(QStringLiteral("built-in")) +
                              AudioProtocol::IdleLine();
    const QList<QByteArray> whole = stream.chopped(1).split('\n');
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        QByteArray buffer = stream.left(cut);
        QList<QByteArray> lines = AudioProtocol::TakeLines(&buffer);
        buffer += stream.mid(cut);
        lines += AudioProtocol::TakeLines(&buffer);
        EXPECT_EQ(lines, whole) << "cut at " << cut;
        EXPECT_TRUE(buffer.isEmpty());
    }
}

// ---- The program's side of the audio helper ------------------------------------

bool Eventually(const std::function<bool()>& cond, int timeoutMs = 10000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!cond() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return cond();
}

QStringList Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A stand-in for the helper, in a folder of its own: it writes down its
// process id and the first command it reads, then ends, or with `stays`
// waits on a pipe that no one writes, whatever becomes of its input.
class StandIn {
public:
    explicit StandIn(bool stays = false) {
        ::mkfifo(QFile::encodeName(Fifo()).constData(), 0600);
        QFile file(Script());
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("#!/bin/sh\necho $$ >> '" + QFile::encodeName(Pids()) +
                   "'\nread line\necho \"$line\" >> '" + QFile::encodeName(Log()) + "'\n");
        if (stays)
            file.write("read never < '" + QFile::encodeName(Fifo()) + "'\n");
        file.close();
        SetRunnable(true);
    }

    QString Script() const { return m_dir.filePath(QStringLiteral("helper.sh")); }
    // Whether the stand-in can be started (a program without the right to
    // run cannot).
    void SetRunnable(bool runnable) const {
        QFile::setPermissions(Script(), QFile::ReadOwner | QFile::WriteOwner |
                                            (runnable ? QFile::ExeOwner : QFile::Permissions()));
    }
    QString Log() const { return m_dir.filePath(QStringLiteral("commands")); }
    // How many stand-ins have started.
    qsizetype Started() const { return Lines(Pids()).size(); }

    // Whether no stand-in is left in the process table, ended or not: the
    // program has seen the end of each.
    bool Gone() const {
        const QList<char> states = States();
        return std::all_of(states.begin(), states.end(), [](char state) { return state == 0; });
    }
    // Whether no stand-in runs; one that ended may wait to be reaped ('Z').
    bool Ended() const {
        const QList<char> states = States();
        return std::all_of(states.begin(), states.end(),
                           [](char state) { return state == 0 || state == 'Z'; });
    }

    // Lets a stand-in that stays end.
    bool Release() const {
        // Opens once the stand-in waits on the other end.
        int fd = -1;
        Eventually([&] {
            if (fd < 0)
                fd = ::open(QFile::encodeName(Fifo()).constData(), O_WRONLY | O_NONBLOCK);
            return fd >= 0;
        });
        const bool written = fd >= 0 && ::write(fd, "\n", 1) == 1;
        if (fd >= 0)
            ::close(fd);
        return written;
    }

private:
    QString Pids() const { return m_dir.filePath(QStringLiteral("pids")); }
    QString Fifo() const { return m_dir.filePath(QStringLiteral("never")); }

    // The state of each stand-in started, as the process table shows it; 0
    // for one that is no longer there.
    QList<char> States() const {
        QList<char> states;
        for (const QString& pid : Lines(Pids())) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            // "pid (name) state ...": the name may hold spaces and brackets.
            const QByteArray fields = stat.open(QIODevice::ReadOnly) ? stat.readAll() : "";
            const qsizetype name = fields.lastIndexOf(')');
            states.append(name > 0 ? fields.at(name + 2) : 0);
        }
        return states;
    }

    QTemporaryDir m_dir;
};

// Commands go to the helper a line each; a helper that ended (it crashed, or
// left when idle) is started again by the next command; one that cannot be
// started at all holds nothing up.
TEST(AudioHelperClient, SendsCommandsAndStartsAnEndedHelperAgain) {
    const StandIn standIn;
    AudioHelper helper(nullptr, standIn.Script());
    AudioHelper* audio = &helper;
    const QString folder = QStringLiteral("/a folder/with spaces");
    const QString text = QStringLiteral("Line one.\nLine two, caf\u00e9.");
    const struct {
        std::function<void()> send;
        QByteArray line;
    } sent[] = {
        {[&] { audio->PlayFrom(folder, QStringLiteral("Glass"), 40); },
         AudioProtocol::SoundLine(folder, QStringLiteral("Glass"), 40)},
        {[&] { audio->Speak(text); }, AudioProtocol::SayLine(text)},
        {[&] { audio->Speak(text, QStringLiteral("pt-BR")); },
         AudioProtocol::SayLine(text, QStringLiteral("pt-BR"))},
        // A language that could break the line is left out.
        {[&] { audio->Speak(text, QStringLiteral("de x")); }, AudioProtocol::SayLine(text)},
    };
    for (const auto& command : sent) {
        const qsizetype before = Lines(standIn.Log()).size();
        command.send();
        ASSERT_TRUE(Eventually([&] { return Lines(standIn.Log()).size() == before + 1; }))
            << "no new helper for " << command.line.toStdString();
        EXPECT_EQ(Lines(standIn.Log()).value(before).toUtf8() + '\n', command.line);
        ASSERT_TRUE(Eventually([&] { return standIn.Gone(); })) << "its end was missed";
    }

    standIn.SetRunnable(false);
    audio->PlayFrom(folder, QStringLiteral("Glass"), 40);
    audio->Speak(text);
    // The start has failed once no helper process of the client's is
    // starting or running any more.
    ASSERT_TRUE(Eventually([&] {
        const QList<QProcess*> processes = helper.findChildren<QProcess*>();
        return std::all_of(processes.begin(), processes.end(), [](const QProcess* process) {
            return process->state() == QProcess::NotRunning;
        });
    }));
    // Commands sent before the failure is known go nowhere; those after it
    // go to a new helper.
    standIn.SetRunnable(true);
    const qsizetype started = standIn.Started();
    const qsizetype logged = Lines(standIn.Log()).size();
    EXPECT_TRUE(Eventually([&] {
        if (standIn.Started() == started)
            audio->Speak(text);
        return Lines(standIn.Log()).size() > logged;
    })) << "a helper that could not be started held up the next";
    EXPECT_TRUE(Eventually([&] { return standIn.Gone(); }));
}

// Quitting the program ends the helper with it, even one that pays no heed
// to its input closing; afterwards a command starts a new one.
TEST(AudioHelperClient, TheHelperGoesWhenTheProgramQuits) {
    const StandIn standIn(true);
    AudioHelper helper(nullptr, standIn.Script());
    AudioHelper* audio = &helper;
    audio->Speak(QStringLiteral("Time to take a break."));
    ASSERT_TRUE(Eventually([&] { return Lines(standIn.Log()).size() == 1; }));
    ASSERT_FALSE(standIn.Ended());

    // The program quits as it does from its menu: its event loop ends.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(Eventually([&] { return standIn.Ended(); }, 5000)) << "the helper stayed";

    audio->Speak(QStringLiteral("Back to work."));
    EXPECT_TRUE(Eventually([&] { return Lines(standIn.Log()).size() == 2; }));
    EXPECT_TRUE(standIn.Release());
    EXPECT_TRUE(Eventually([&] { return standIn.Gone(); }));
}

// The helper program itself, with no audio server and no speech service:
// with or without the built-in voice's library it answers every command and
// keeps running; without the library it says so once on its error output.
// Without it: the loader finds, before the installed library, a file of
// the library's name that is no library.
struct HelperVoiceCase {
    const char* name;
    bool voice;
};

// The environment with no audio server and no speech service, the service
// not started either; empty when its settings cannot be written in the folder.
QProcessEnvironment WithoutServers(const QTemporaryDir& dir) {
    QDir().mkpath(dir.filePath(QStringLiteral("config/speech-dispatcher")));
    QFile conf(dir.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
    if (!conf.open(QIODevice::WriteOnly) || conf.write("DisableAutoSpawn\n") < 0)
        return QProcessEnvironment();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:") + dir.filePath(QStringLiteral("no-server")));
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"),
                       QStringLiteral("unix_socket:") + dir.filePath(QStringLiteral("no-service")));
    return environment;
}

class AudioHelperProgram : public ::testing::TestWithParam<HelperVoiceCase> {};

TEST_P(AudioHelperProgram, AnswersEveryCommandWithOrWithoutTheBuiltInVoice) {
    const HelperVoiceCase& c = GetParam();
    // The helper built beside the tests, where the program looks for it.
    const QString helper = AudioHelper::Path();
    ASSERT_TRUE(QFileInfo(helper).isExecutable()) << helper.toStdString();
    QTemporaryDir dir;
    QProcessEnvironment environment = WithoutServers(dir);
    ASSERT_FALSE(environment.isEmpty());
    if (!c.voice) {
        QFile notTheVoice(dir.filePath(QString::fromLatin1(VoiceLibrary::DefaultFile)));
        ASSERT_TRUE(notTheVoice.open(QIODevice::WriteOnly) &&
                    notTheVoice.write("no library\n") > 0);
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), dir.path());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(helper, QStringList());
    ASSERT_TRUE(process.waitForStarted(5000));

    QByteArray answers;
    for (int round = 1; round <= 2; ++round) {
        const qsizetype from = answers.size();
        process.write(
            AudioProtocol::SayLine(QStringLiteral("Time to take a break. Stand up and stretch.")) +
            AudioProtocol::SoundLine(dir.path(), QStringLiteral("Missing"), 50) +
            AudioProtocol::SayLine(QStringLiteral("Then look away from the screen.")));
        const bool answered = Eventually([&] {
            answers += process.readAllStandardOutput();
            const QByteArray got = answers.mid(from);
            return got.contains(AudioProtocol::BeepLine()) &&
                   got.endsWith(AudioProtocol::IdleLine());
        });
        ASSERT_TRUE(answered) << "round " << round << ": " << answers.toStdString();
        ASSERT_EQ(process.state(), QProcess::Running) << "the helper ended";
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(errors.count(QStringLiteral("no built-in voice")), c.voice ? 0 : 1)
        << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(VoiceLibraries, AudioHelperProgram,
                         ::testing::Values(HelperVoiceCase{"Installed", true},
                                           HelperVoiceCase{"NotALibrary", false}),
                         [](const ::testing::TestParamInfo<HelperVoiceCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
