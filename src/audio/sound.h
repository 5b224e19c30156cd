#pragma once

#include <QString>
#include <vector>

// The program's sounds: "<name>.aiff" files of the resources folder, read
// whole at each playing, scaled to the volume and handed to an output that
// plays them on after the call returns.
namespace Sound {

// Decoded audio: interleaved samples between -1 and 1.
struct Clip {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    bool IsEmpty() const { return samples.empty() || sampleRate <= 0 || channels <= 0; }
    qint64 Frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
    double Seconds() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

// What a sound card plays. A file outside these bounds is no sound for the
// program (the audio stack divides by its rate and channel count, and a rate
// of a few hertz has brought it down).
constexpr int MinRate = 8000;
constexpr int MaxRate = 192000;
constexpr int MaxChannels = 8;
// The program's sounds last a second or two, and a file is read whole: one
// of more samples than this (about three minutes of 48 kHz stereo) is not
// played.
constexpr qint64 MaxSamples = qint64(1) << 24;

// Whether the clip has samples and a rate, channel count and length that a
// sound card plays.
bool IsPlayable(const Clip& clip);

// The whole file, or an empty clip when it cannot be read as audio or is not
// playable.
Clip Decode(const QString& path);

// Volume 0 to 100 is a linear gain of 0.0 to 1.0; -1 keeps the samples as
// they are. Other values count as the nearest end of 0 to 100.
void ApplyVolume(Clip& clip, int volume);

// Where sounds go. The real output plays through the desktop's audio server;
// tests install their own to see what would be heard.
class Output {
public:
    virtual ~Output() = default;
    // Starts the clip and returns while it plays on.
    virtual void Play(const Clip& clip) = 0;
    // The desktop's alert sound.
    virtual void Bell() = 0;
};

// The output in use; nullptr when there is none (no application object).
Output* CurrentOutput();
// Installs an output (the caller keeps ownership); nullptr restores the real one.
void SetOutput(Output* output);

// Plays "<name>.aiff" from the folder at the volume. When there is no such
// file, or it is not playable audio, plays the desktop's alert sound instead.
void PlayFrom(const QString& folder, const QString& name, int volume);

} // namespace Sound
