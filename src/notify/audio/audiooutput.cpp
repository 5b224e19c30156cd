/*
 * Plays sound clips through Qt's default audio output, and the desktop's alert sound through
 * libcanberra. DesktopSoundOutput, one per application, hands each clip to a SoundPlayback. The
 * playback converts the clip with Encode, streams it from an in-memory buffer and polls until the
 * sound has been heard, has failed or is overdue, then deletes itself. A new clip stops the one
 * still playing.
 */
#include "notify/audio/audiooutput.h"

#include "notify/audio/playback.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <canberra.h>
#include <cmath>
#include <cstring>
#include <memory>

SoundPlayback::SoundPlayback(const Sound::Clip& clip, QObject* parent)
    : QObject(parent), m_clip(clip) {}

SoundPlayback::~SoundPlayback() {
    StopSink();
}

// Returns false, with nothing playing, when there is no device, the clip is unplayable, no format
// fits the rate limits, encoding yields nothing or the sink fails at once; Play then deletes the
// playback.
bool SoundPlayback::Start() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !Sound::IsPlayable(m_clip))
        return false;
    QAudioFormat format;
    format.setSampleRate(m_clip.sampleRate);
    format.setChannelCount(m_clip.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    // 16-bit samples at the clip's own rate and channels come first; otherwise Encode resamples
    // and remixes to the device's preferred format.
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (!format.isValid() || format.sampleRate() < Sound::MinRate ||
        format.sampleRate() > Sound::MaxRate)
        return false;

    m_pcm = DesktopSoundOutput::Encode(m_clip, format, PadSeconds);
    m_clip = Sound::Clip(); // the samples now live in m_pcm
    if (m_pcm.isEmpty())
        return false;
    // Length of the sound alone in microseconds: all frames over the rate, minus the silent
    // padding Encode appended.
    m_soundUSecs =
        qint64(double(m_pcm.size()) / format.bytesPerFrame() / format.sampleRate() * 1e6) -
        qint64(PadSeconds * 1e6);
    m_buffer.setData(m_pcm);
    m_buffer.open(QIODevice::ReadOnly);

    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(&m_buffer);
    if (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
        StopSink();
        return false;
    }
    m_clock.start();
    connect(&m_poll, &QTimer::timeout, this, &SoundPlayback::Check);
    m_poll.start(PollMs);
    return true;
}

void SoundPlayback::Stop() {
    StopSink();
    m_finished = true;
}

void SoundPlayback::Check() {
    if (!m_sink) {
        Stop();
        return;
    }
    const bool heard = m_sink->processedUSecs() >= m_soundUSecs;
    const bool failed =
        m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError;
    // Catches a sink that stalls without an error: more milliseconds have passed than the sound's
    // length plus SlackMs.
    const bool overdue = m_clock.elapsed() > m_soundUSecs / 1000 + SlackMs;
    // Stop itself emits nothing; only this path emits Finished and deletes the playback.
    if (heard || failed || overdue) {
        Stop();
        emit Finished();
        deleteLater();
    }
}

void SoundPlayback::StopSink() {
    m_poll.stop();
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    m_buffer.close();
    m_buffer.setData(QByteArray());
    m_pcm.clear();
}

namespace {
// The id under which libcanberra knows our alert sound.
constexpr uint32_t BellId = 1;

// Clamps to -1..1, then writes one sample: UInt8 maps -1, 0 and 1 to 1, 128 and 255, Int16 to
// -32767, 0 and 32767. Any other format keeps the zero bytes already there.
void PutSample(char* out, QAudioFormat::SampleFormat format, float value) {
    value = std::clamp(value, -1.0f, 1.0f);
    switch (format) {
    case QAudioFormat::UInt8: {
        const auto v = quint8(std::lround(value * 127.0f) + 128);
        std::memcpy(out, &v, sizeof v);
        break;
    }
    case QAudioFormat::Int16: {
        const auto v = qint16(std::lround(value * 32767.0f));
        std::memcpy(out, &v, sizeof v);
        break;
    }
    case QAudioFormat::Int32: {
        const auto v = qint32(std::llround(double(value) * 2147483647.0));
        std::memcpy(out, &v, sizeof v);
        break;
    }
    case QAudioFormat::Float:
        std::memcpy(out, &value, sizeof value);
        break;
    default:
        break;
    }
}
} // namespace

QByteArray DesktopSoundOutput::Encode(const Sound::Clip& clip, const QAudioFormat& format,
                                      double padSeconds) {
    const int channels = format.channelCount();
    const int bytesPerSample = format.bytesPerSample();
    if (clip.IsEmpty() || channels <= 0 || bytesPerSample <= 0 || format.sampleRate() <= 0)
        return QByteArray();

    const qint64 inFrames = clip.Frames();
    const double step = double(clip.sampleRate) / format.sampleRate();
    // Output frames sit at i*step and never pass the last input frame: 5 frames from 96000 Hz to
    // 48000 Hz give step 2 and floor(4/2)+1 = 3 frames, at 0, 2 and 4.
    const qint64 outFrames = std::max<qint64>(1, qint64(std::floor((inFrames - 1) / step)) + 1);
    const qint64 padFrames = qint64(padSeconds * format.sampleRate());
    QByteArray pcm((outFrames + padFrames) * channels * bytesPerSample, '\0');
    // UInt8 samples are one byte, so this sample offset is also the byte offset where the padding
    // starts.
    if (format.sampleFormat() == QAudioFormat::UInt8) {
        // Unsigned silence is the middle of the range.
        std::fill(pcm.begin() + outFrames * channels, pcm.end(), char(0x80));
    }

    // One input channel's value at a fractional frame, linearly interpolated.
    auto at = [&](double position, int channel) {
        // On an exact frame or the last one, the sample is taken as it is.
        const qint64 frame = std::min<qint64>(qint64(position), inFrames - 1);
        const double frac = position - double(frame);
        const float a = clip.samples[size_t(frame * clip.channels + channel)];
        if (frac <= 0 || frame + 1 >= inFrames)
            return a;
        const float b = clip.samples[size_t((frame + 1) * clip.channels + channel)];
        return float(a + (b - a) * frac);
    };

    char* out = pcm.data();
    for (qint64 i = 0; i < outFrames; ++i) {
        const double position = double(i) * step;
        float mono = 0;
        // With differing channel counts, the input channels are averaged and that value goes to
        // every output channel: a stereo clip on six channels puts (L+R)/2 in all six.
        if (channels != clip.channels) {
            for (int c = 0; c < clip.channels; ++c)
                mono += at(position, c);
            mono /= float(clip.channels);
        }
        for (int c = 0; c < channels; ++c) {
            const float value = channels == clip.channels ? at(position, c) : mono;
            PutSample(out, format.sampleFormat(), value);
            out += bytesPerSample;
        }
    }
    return pcm;
}

// Made on first use as a child of the application; the QPointer clears once the application
// deletes it, and without an application this returns nullptr.
DesktopSoundOutput* DesktopSoundOutput::Instance() {
    static QPointer<DesktopSoundOutput> instance;
    if (!instance && QCoreApplication::instance())
        instance = new DesktopSoundOutput(QCoreApplication::instance());
    return instance.data();
}

DesktopSoundOutput::DesktopSoundOutput(QObject* parent) : QObject(parent) {}

DesktopSoundOutput::~DesktopSoundOutput() {
    delete m_playing.data();
    if (m_bell)
        ca_context_destroy(m_bell);
}

// The replaced playback stops without emitting Finished.
void DesktopSoundOutput::Play(const Sound::Clip& clip) {
    // A new sound replaces the one still playing.
    if (m_playing) {
        m_playing->Stop();
        m_playing->deleteLater();
        m_playing = nullptr;
    }
    auto* playback = new SoundPlayback(clip, this);
    if (!playback->Start()) {
        delete playback;
        return;
    }
    m_playing = playback;
}

void DesktopSoundOutput::Bell() {
    // The context is made once; after a failure m_bellUnavailable stops further tries, and each
    // Bell falls back to beep.
    if (!m_bell && !m_bellUnavailable) {
        if (ca_context_create(&m_bell) == CA_SUCCESS) {
            ca_context_change_props(m_bell, CA_PROP_APPLICATION_NAME, "Orvanti Dozel",
                                    CA_PROP_APPLICATION_ID, "orvanti-dozel", nullptr);
        } else {
            m_bell = nullptr;
            m_bellUnavailable = true;
        }
    }
    int result = CA_ERROR_NOTAVAILABLE;
    if (m_bell) {
        result = ca_context_play(m_bell, BellId, CA_PROP_EVENT_ID, "bell",
                                 CA_PROP_EVENT_DESCRIPTION, "Alert", nullptr);
    }
    if (result != CA_SUCCESS)
        QApplication::beep();
}

// Otherwise asks libcanberra about the sound under BellId; false when it cannot tell.
bool DesktopSoundOutput::IsPlaying() const {
    if (m_playing && !m_playing->IsFinished())
        return true;
    int bellPlaying = 0;
    if (m_bell && ca_context_playing(m_bell, BellId, &bellPlaying) == CA_SUCCESS)
        return bellPlaying != 0;
    return false;
}
