#include "audio/playback.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <thread>

namespace {

// What the playback thread plays and how it went.
struct PulseJob {
    const Sound::Clip* clip = nullptr;
    const std::atomic<bool>* stop = nullptr;
    size_t written = 0; // bytes
    bool failed = false;
    bool drained = false;
    bool writing = false;
    bool started = false; // the stream was made
    pa_stream* stream = nullptr;
};

void OnDrained(pa_stream*, int success, void* data) {
    auto* job = static_cast<PulseJob*>(data);
    if (success)
        job->drained = true;
    else
        job->failed = true;
}

// Hands the server as much of the clip as it asks for; drains at the end.
void Feed(PulseJob* job) {
    const auto* bytes = reinterpret_cast<const char*>(job->clip->samples.data());
    const size_t total = job->clip->samples.size() * sizeof(float);
    while (job->written < total) {
        const size_t room = pa_stream_writable_size(job->stream);
        if (room == size_t(-1)) {
            job->failed = true;
            return;
        }
        if (room == 0)
            return;
        size_t chunk = std::min(room, total - job->written);
        chunk -= chunk % (sizeof(float) * size_t(job->clip->channels));
        if (chunk == 0)
            return;
        if (pa_stream_write(job->stream, bytes + job->written, chunk, nullptr, 0,
                            PA_SEEK_RELATIVE) < 0) {
            job->failed = true;
            return;
        }
        job->written += chunk;
    }
    if (!job->writing)
        return;
    job->writing = false;
    if (pa_operation* op = pa_stream_drain(job->stream, &OnDrained, job))
        pa_operation_unref(op);
    else
        job->failed = true;
}

void OnWritable(pa_stream*, size_t, void* data) {
    auto* job = static_cast<PulseJob*>(data);
    if (job->writing)
        Feed(job);
}

// Makes the clip's stream on the ready connection; false when it fails.
bool OpenStream(pa_context* context, PulseJob* job) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32NE;
    spec.rate = uint32_t(job->clip->sampleRate);
    spec.channels = uint8_t(job->clip->channels);
    pa_channel_map map;
    pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT);
    job->stream = pa_stream_new(context, "Sound", &spec, &map);
    if (!job->stream || pa_stream_connect_playback(job->stream, nullptr, nullptr,
                                                   pa_stream_flags_t(0), nullptr, nullptr) < 0)
        return false;
    job->writing = true;
    pa_stream_set_write_callback(job->stream, &OnWritable, job);
    return true;
}

// Looks at the connection and the stream, makes the stream once the
// connection is ready, and feeds it; false when playing failed.
bool Turn(pa_context* context, PulseJob* job) {
    const pa_context_state_t state = pa_context_get_state(context);
    if (!PA_CONTEXT_IS_GOOD(state))
        return false;
    if (state == PA_CONTEXT_READY && !job->started) {
        job->started = true;
        if (!OpenStream(context, job))
            return false;
    }
    if (job->stream) {
        const pa_stream_state_t streamState = pa_stream_get_state(job->stream);
        if (!PA_STREAM_IS_GOOD(streamState))
            return false;
        if (streamState == PA_STREAM_READY && job->writing)
            Feed(job);
    }
    return true;
}

void Close(pa_mainloop* loop, pa_context* context, PulseJob* job) {
    if (job->stream) {
        pa_stream_set_write_callback(job->stream, nullptr, nullptr);
        pa_stream_disconnect(job->stream);
        pa_stream_unref(job->stream);
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
}

// Plays the clip to its end on a connection of its own. Runs on the
// playback's thread; true when the server reported every sample played.
bool PlayOnServer(const Sound::Clip& clip, const std::atomic<bool>& stop) {
    QElapsedTimer clock;
    clock.start();
    const qint64 giveUpMs =
        qint64(clip.Seconds() * 1000) + SoundPlayback::StartTimeoutMs + SoundPlayback::SlackMs;

    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Orvanti Dozel");
    PulseJob job;
    job.clip = &clip;
    job.stop = &stop;
    // Never start an audio server of our own: the desktop runs one or not.
    if (!context || pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        job.failed = true;
    while (!job.failed && !job.drained && !stop.load()) {
        if ((!job.started && clock.elapsed() > SoundPlayback::StartTimeoutMs) ||
            clock.elapsed() > giveUpMs)
            break;
        if (!Turn(context, &job)) {
            job.failed = true;
            break;
        }
        // Wakes at least every 50 ms to see whether the sound was stopped.
        if (pa_mainloop_prepare(loop, 50'000) < 0 || pa_mainloop_poll(loop) < 0 ||
            pa_mainloop_dispatch(loop) < 0)
            job.failed = true;
    }
    Close(loop, context, &job);
    return job.drained;
}

} // namespace

SoundPlayback::SoundPlayback(const Sound::Clip& clip, QObject* parent)
    : QObject(parent), m_clip(clip), m_stop(std::make_shared<std::atomic<bool>>(false)) {}

SoundPlayback::~SoundPlayback() {
    m_stop->store(true);
}

bool SoundPlayback::Start() {
    if (m_started || !Sound::IsPlayable(m_clip))
        return false;
    m_started = true;
    QPointer<SoundPlayback> self(this);
    QObject* home = QCoreApplication::instance();
    // The thread owns its samples and its stop flag, so it may outlive the
    // playback (a hanging server); it only reports back while both exist.
    std::thread([clip = std::move(m_clip), stop = m_stop, self, home] {
        const bool heard = PlayOnServer(clip, *stop);
        if (home && !stop->load())
            QMetaObject::invokeMethod(
                home,
                [self, heard] {
                    if (self)
                        self->OnDone(heard);
                },
                Qt::QueuedConnection);
    }).detach();
    m_clip = Sound::Clip();
    return true;
}

void SoundPlayback::Stop() {
    m_stop->store(true);
    m_finished = true;
}

void SoundPlayback::OnDone(bool heard) {
    if (m_finished)
        return;
    m_finished = true;
    emit Finished(heard);
    deleteLater();
}
