/*
 * Reads the named sound file with libsndfile into a float clip, checks its rate, channel count and
 * length against the bounds, scales it by the volume and hands it to the current output. A
 * missing, unreadable or unplayable file rings the output's bell instead. The output is whichever
 * SetOutput installed, else the desktop one, looked up at each playing.
 */
#include "audio/sound.h"

#include "audio/audiooutput.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sndfile.h>

namespace Sound {

namespace {
Output* g_installed = nullptr;
} // namespace

namespace {
// Dividing MaxSamples by channels bounds frames times channels without multiplying; with 2
// channels, at most 8388608 frames pass.
bool PlayableShape(qint64 rate, qint64 channels, qint64 frames) {
    return rate >= MinRate && rate <= MaxRate && channels >= 1 && channels <= MaxChannels &&
           frames >= 1 && frames <= MaxSamples / channels;
}
} // namespace

bool IsPlayable(const Clip& clip) {
    return !clip.IsEmpty() && qint64(clip.samples.size()) % clip.channels == 0 &&
           PlayableShape(clip.sampleRate, clip.channels, clip.Frames());
}

Clip Decode(const QString& path) {
    Clip clip;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return clip;
    // The header is checked before anything is allocated for the samples.
    if (PlayableShape(info.samplerate, info.channels, info.frames)) {
        clip.sampleRate = info.samplerate;
        clip.channels = info.channels;
        clip.samples.resize(size_t(info.frames) * size_t(info.channels));
        const sf_count_t read = sf_readf_float(file, clip.samples.data(), info.frames);
        // A short read shrinks the samples to the whole frames read; a negative count leaves none,
        // which IsPlayable then rejects.
        clip.samples.resize(size_t(std::max<sf_count_t>(read, 0)) * size_t(info.channels));
    }
    sf_close(file);
    if (!IsPlayable(clip))
        return Clip();
    return clip;
}

void ApplyVolume(Clip& clip, int volume) {
    if (volume == -1)
        return;
    // Volume 150 clamps to 100, a gain of 1.0; volume 50 gives 0.5.
    const float gain = float(std::clamp(volume, 0, 100)) / 100.0f;
    for (float& sample : clip.samples)
        sample *= gain;
}

Output* CurrentOutput() {
    if (g_installed)
        return g_installed;
    return DesktopSoundOutput::Instance();
}

void SetOutput(Output* output) {
    g_installed = output;
}

void PlayFrom(const QString& folder, const QString& name, int volume) {
    Output* output = CurrentOutput();
    if (!output)
        return;
    const QString path = folder + QLatin1Char('/') + name + QLatin1String(".aiff");
    Clip clip;
    if (!folder.isEmpty() && QFileInfo(path).isFile())
        clip = Decode(path);
    // A missing file, one that is not audio and one no sound card plays all
    // give the alert sound.
    if (!IsPlayable(clip)) {
        output->Bell();
        return;
    }
    ApplyVolume(clip, volume);
    output->Play(clip);
}

} // namespace Sound
