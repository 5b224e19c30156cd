// Sounds without an audio server: reading the files, the volume, which
// sound or bell a name leads to, the conversion for the output device, and
// the sixteen sound files themselves.

#include "audio/audiooutput.h"
#include "audio/sound.h"
#include "base/resources.h"
#include "notices/audiohelper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <sndfile.h>

namespace {

const QStringList kSoundNames = {"Basso",     "Blow",  "Bottle", "Frog", "Funk", "Glass",
                                 "Hero",      "Morse", "Ping",   "Pop",  "Purr", "Sosumi",
                                 "Submarine", "Tink",  "Coffee", "Moos"};

// Writes an AIFF file of a 440 Hz sine at the amplitude, the same in every
// channel but scaled by (channel + 1) / channels.
bool WriteSine(const QString& path, int rate, int channels, double seconds, double amplitude) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // Written a block at a time, so long files need little memory.
    const qint64 frames = qint64(seconds * rate);
    const qint64 block = 4096;
    std::vector<float> samples(size_t(block) * channels);
    bool ok = true;
    for (qint64 start = 0; start < frames && ok; start += block) {
        const qint64 count = std::min(block, frames - start);
        for (qint64 i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                samples[size_t(i) * channels + c] =
                    float(amplitude * (c + 1) / channels *
                          std::sin(2 * M_PI * 440.0 * (start + i) / rate));
        ok = sf_writef_float(file, samples.data(), count) == count;
    }
    return sf_close(file) == 0 && ok;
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

// ---- The sixteen sounds ----------------------------------------------------

Sound::Clip Resource(const QString& name) {
    return Sound::Decode(ResourcesFolder() + "/" + name + ".aiff");
}

class SoundFile : public ::testing::TestWithParam<QString> {};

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

INSTANTIATE_TEST_SUITE_P(Sixteen, SoundFile, ::testing::ValuesIn(kSoundNames),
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
    std::vector<Character> characters;
    for (const QString& name : kSoundNames) {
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
                << kSoundNames[a].toStdString() << " and " << kSoundNames[b].toStdString()
                << " sound alike";
        }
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

// Commands go to the helper a line each; a helper that ended (it crashed, or
// left when idle) is started again by the next command; one that cannot be
// started at all holds nothing up.
TEST(AudioHelperClient, SendsCommandsAndStartsAnEndedHelperAgain) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("commands"));
    const QString script = dir.filePath(QStringLiteral("helper.sh"));
    {
        // A stand-in that writes down its first command and ends.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nread line\necho \"$line\" >> '" + QFile::encodeName(log) + "'\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("ORVANTI_AUDIO_HELPER", QFile::encodeName(script));
    AudioHelper* audio = AudioHelper::Instance();
    ASSERT_NE(audio, nullptr);
    const QString folder = QStringLiteral("/a folder/with spaces");
    audio->PlayFrom(folder, QStringLiteral("Glass"), 40);
    ASSERT_TRUE(Eventually([&] { return Lines(log).size() == 1; }));
    EXPECT_EQ(Lines(log).value(0),
              QStringLiteral("sound 40 ") + QString::fromLatin1(folder.toUtf8().toBase64()) +
                  QStringLiteral(" ") + QString::fromLatin1(QByteArray("Glass").toBase64()));
    ASSERT_TRUE(Eventually([&] { return audio->HelperPid() == 0; })) << "its end was missed";

    const QString text = QStringLiteral("Line one.\nLine two, caf\u00e9.");
    audio->Speak(text);
    ASSERT_TRUE(Eventually([&] { return Lines(log).size() == 2; })) << "no new helper";
    EXPECT_EQ(Lines(log).value(1),
              QStringLiteral("say ") + QString::fromLatin1(text.toUtf8().toBase64()));
    ASSERT_TRUE(Eventually([&] { return audio->HelperPid() == 0; }));

    // The text's language follows it; one that could break the line is
    // left out (the text is then spoken as English, or not at all).
    audio->Speak(text, QStringLiteral("pt-BR"));
    ASSERT_TRUE(Eventually([&] { return Lines(log).size() == 3; }));
    ASSERT_TRUE(Eventually([&] { return audio->HelperPid() == 0; }));
    audio->Speak(text, QStringLiteral("de x"));
    ASSERT_TRUE(Eventually([&] { return Lines(log).size() == 4; }));
    EXPECT_EQ(Lines(log).value(2), QStringLiteral("say ") +
                                       QString::fromLatin1(text.toUtf8().toBase64()) +
                                       QStringLiteral(" pt-BR"));
    EXPECT_EQ(Lines(log).value(3),
              QStringLiteral("say ") + QString::fromLatin1(text.toUtf8().toBase64()));
    ASSERT_TRUE(Eventually([&] { return audio->HelperPid() == 0; }));

    qputenv("ORVANTI_AUDIO_HELPER", QFile::encodeName(dir.filePath(QStringLiteral("missing"))));
    audio->PlayFrom(folder, QStringLiteral("Glass"), 40);
    audio->Speak(text);
    EXPECT_TRUE(Eventually([&] { return audio->HelperPid() == 0; }));
    qunsetenv("ORVANTI_AUDIO_HELPER");
}

// The helper program itself, with no audio server and no speech service:
// with or without the built-in voice's library it answers every command and
// keeps running; without the library it says so once on its error output.
struct HelperVoiceCase {
    const char* name;
    const char* voiceLibrary; // nullptr: the installed one
    bool voice;
};

class AudioHelperProgram : public ::testing::TestWithParam<HelperVoiceCase> {};

TEST_P(AudioHelperProgram, AnswersEveryCommandWithOrWithoutTheBuiltInVoice) {
    const HelperVoiceCase& c = GetParam();
    // The helper built beside the tests, where the program looks for it.
    const QString helper = AudioHelper::Path();
    ASSERT_TRUE(QFileInfo(helper).isExecutable()) << helper.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("config/speech-dispatcher")));
    {
        // The speech service is not started for the helper.
        QFile conf(dir.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("DisableAutoSpawn\n");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:") + dir.filePath(QStringLiteral("no-server")));
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"),
                       QStringLiteral("unix_socket:") + dir.filePath(QStringLiteral("no-service")));
    environment.remove(QStringLiteral("ORVANTI_DOZEL_VOICE_LIBRARY"));
    if (c.voiceLibrary)
        environment.insert(QStringLiteral("ORVANTI_DOZEL_VOICE_LIBRARY"),
                           QString::fromLatin1(c.voiceLibrary));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(helper, QStringList());
    ASSERT_TRUE(process.waitForStarted(5000));

    const auto field = [](const QString& text) {
        return text.toUtf8().toBase64();
    };
    QByteArray answers;
    for (int round = 1; round <= 2; ++round) {
        const qsizetype from = answers.size();
        process.write("say " + field("Time to take a break. Stand up and stretch.") + '\n' +
                      "sound 50 " + field(dir.path()) + ' ' + field("Missing") + '\n' + "say " +
                      field("Then look away from the screen.") + '\n');
        const bool answered = Eventually([&] {
            answers += process.readAllStandardOutput();
            const QByteArray got = answers.mid(from);
            return got.contains("beep\n") && got.endsWith("idle\n");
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
                         ::testing::Values(HelperVoiceCase{"Installed", nullptr, true},
                                           HelperVoiceCase{"Missing",
                                                           "/nonexistent/libnovoice.so.1", false}),
                         [](const ::testing::TestParamInfo<HelperVoiceCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
