#pragma once

#include "audio/sound.h"

#include <QObject>

#include <atomic>
#include <memory>

// One clip on its way to the speakers, on a stream of its own to the
// desktop's audio server (the PulseAudio client API, which PipeWire also
// serves). Everything that may wait on the server (connecting, writing,
// draining) runs on a thread of the playback's own, so a server that is gone
// or hangs never holds up the caller. Each playback connects anew, so a
// server that was restarted is found again at the next sound.
//
// The clip's samples go to the server as they are (32-bit floats at the
// clip's rate and channel count), and the playback ends when the server
// reports them drained: the clip was heard from its first sample to its last.
class SoundPlayback : public QObject {
    Q_OBJECT
public:
    SoundPlayback(const Sound::Clip& clip, QObject* parent);
    ~SoundPlayback() override;

    // False when the clip is not playable; otherwise the outcome comes as
    // Finished.
    bool Start();
    bool IsFinished() const { return m_finished; }
    // Stops at once, heard or not; Finished is not sent.
    void Stop();

    // A server that has not taken the clip this long after the request
    // (gone, or hanging) is given up: a late sound is worse than none.
    static constexpr int StartTimeoutMs = 3000;
    // However the server reports its progress, a clip is given up this long
    // after its own length.
    static constexpr int SlackMs = 3000;

signals:
    // The clip was heard to its end (heard true), or the server could not be
    // reached or failed on the way (heard false).
    void Finished(bool heard);

private:
    void OnDone(bool heard);

    Sound::Clip m_clip;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_started = false;
    bool m_finished = false;
};
