#pragma once

#include "notify/audio/sound.h"

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class QAudioSink;

// One clip on its way to the speakers, on a stream of its own. QAudioSink
// reports IdleState once the last byte was handed to the audio server, which
// is before it is heard: the playback therefore ends only when the sink's
// played time has passed the clip's length. A little silence after the clip
// keeps the stream running until then, so stopping it cuts off nothing that
// can be heard.
class SoundPlayback : public QObject {
    Q_OBJECT
public:
    SoundPlayback(const Sound::Clip& clip, QObject* parent);
    ~SoundPlayback() override;

    // False when there is no output device or it refused the sound.
    bool Start();
    bool IsFinished() const { return m_finished; }
    // Stops at once, heard or not; Finished is not sent.
    void Stop();

signals:
    // The clip was heard to its end, or the stream failed on the way. The
    // playback deletes itself afterwards.
    void Finished();

private:
    static constexpr double PadSeconds = 0.25;
    static constexpr int PollMs = 40;
    // However the sink reports its progress, a sound ends at the latest this
    // long after its own length.
    static constexpr qint64 SlackMs = 3000;

    void Check();
    void StopSink();

    Sound::Clip m_clip;
    QByteArray m_pcm;
    QBuffer m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
    qint64 m_soundUSecs = 0;
    QTimer m_poll;
    QElapsedTimer m_clock;
    bool m_finished = false;
};
