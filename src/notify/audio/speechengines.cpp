/*
 * Two speech engines behind SpeechEngine. One passes phrases to the speech service through
 * QTextToSpeech; the other makes samples with flite on a worker thread and plays them with
 * SoundPlayback. Both keep a deque whose front is the phrase being spoken, pop it and emit
 * PhraseDone once it is heard, and on failure clear everything before emitting Failed. The
 * built-in engine tags each request with a generation number it shares with the worker. Stop
 * increments that number, so samples made for older requests are dropped, either in the worker or
 * when they arrive.
 */
#include "notify/audio/speechengines.h"

#include "notify/audio/phrases.h"
#include "notify/audio/playback.h"

#include <QThread>

#include <algorithm>
#include <functional>
#include <mutex>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

// ---- The desktop's speech service ---------------------------------------------

namespace {
const QString ServiceEngine = QStringLiteral("speechd");
} // namespace

bool SpeechServiceEngine::Installed() {
    return QTextToSpeech::availableEngines().contains(ServiceEngine);
}

SpeechServiceEngine::SpeechServiceEngine(QObject* parent)
    : SpeechEngine(parent), m_tts(new QTextToSpeech(ServiceEngine, this)) {
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &SpeechServiceEngine::Fail);
    connect(m_tts, &QTextToSpeech::stateChanged, this, &SpeechServiceEngine::OnStateChanged);
}

bool SpeechServiceEngine::Answers() const {
    // Returns false when QTextToSpeech settled on another engine than the one named, or when the
    // named engine has reported an error.
    return m_tts->engine() == ServiceEngine && m_tts->state() != QTextToSpeech::Error;
}

void SpeechServiceEngine::Add(const QString& phrase) {
    m_phrases.push_back(phrase);
    SayNext();
}

void SpeechServiceEngine::Stop() {
    m_watchdog.stop();
    m_phrases.clear();
    // m_saying is cleared before stop(), so a Ready that the stop may cause is not counted as a
    // finished phrase. Nothing is left to say, so no PhraseDone follows.
    if (m_saying) {
        m_saying = false;
        m_started = false;
        m_tts->stop();
    }
}

void SpeechServiceEngine::OnStateChanged(QTextToSpeech::State state) {
    switch (state) {
    case QTextToSpeech::Speaking:
        // A Speaking state while no phrase was handed over is ignored, so it cannot stop the
        // watchdog.
        if (m_saying) {
            m_started = true;
            m_watchdog.stop();
        }
        break;
    case QTextToSpeech::Ready:
        // The phrase is done only after Speaking then Ready. The front phrase is the one being
        // said, so it is popped, and PhraseDone goes out before the next phrase starts.
        if (m_saying && m_started) {
            m_saying = false;
            m_started = false;
            m_phrases.pop_front();
            emit PhraseDone();
        }
        SayNext();
        break;
    case QTextToSpeech::Error:
        Fail();
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void SpeechServiceEngine::SayNext() {
    if (m_saying || m_phrases.empty())
        return;
    if (m_tts->state() == QTextToSpeech::Error) {
        Fail();
        return;
    }
    // The watchdog covers both the wait for Ready and the wait for Speaking. It restarts only when
    // SayNext gets past the early returns, not while a phrase is in progress.
    m_watchdog.start(ReadyTimeoutMs);
    if (m_tts->state() != QTextToSpeech::Ready)
        return; // its next state change brings us back
    m_saying = true;
    m_started = false;
    m_tts->say(m_phrases.front());
}

// Stop comes first so that anyone handling Failed already sees Pending() as 0.
void SpeechServiceEngine::Fail() {
    Stop();
    emit Failed();
}

// ---- The built-in voice -----------------------------------------------------

namespace {

// flite keeps global state: every use goes through this lock, with the one
// voice it loads.
std::mutex g_fliteLock;

// Asked while samples are made; true stops the phrase where it is.
const std::function<bool()>* g_stopped = nullptr;

// The streaming callback asks the stop predicate that Synthesise sets for the duration of one
// flite call, under g_fliteLock. Without one, or if the predicate is empty, it lets flite go on.
int OnSamples(const cst_wave*, int, int, int, cst_audio_streaming_info*) {
    return g_stopped && *g_stopped && (*g_stopped)() ? CST_AUDIO_STREAM_STOP
                                                     : CST_AUDIO_STREAM_CONT;
}

cst_voice* VoiceLocked() {
    // The voice is set up once, on the first call, always under g_fliteLock. A voice that failed
    // to load stays null for the run, and Synthesise then always returns an empty clip.
    static cst_voice* voice = [] {
        flite_init();
        cst_voice* v = register_cmu_us_slt(nullptr);
        if (v) {
            // Samples are reported as they are made, so a phrase can be
            // abandoned half way when speech stops.
            cst_audio_streaming_info* streaming = new_audio_streaming_info();
            streaming->asc = &OnSamples;
            feat_set(v->features, "streaming_info", audio_streaming_info_val(streaming));
        }
        return v;
    }();
    return voice;
}

} // namespace

Sound::Clip BuiltInVoiceEngine::Synthesise(const QString& phrase,
                                           const std::function<bool()>& stopped) {
    Sound::Clip clip;
    // A phrase without words returns an empty clip before the lock is taken, so it never waits
    // behind another phrase.
    const QByteArray text = Speech::PlainText(phrase);
    if (!Speech::HasWords(QString::fromLatin1(text)))
        return clip;
    std::lock_guard<std::mutex> lock(g_fliteLock);
    cst_voice* voice = VoiceLocked();
    if (!voice)
        return clip;
    // The pointer to the caller's predicate is valid only during flite_text_to_wave. It is reset
    // right after, so the callback never sees a stale one.
    g_stopped = &stopped;
    cst_wave* wave = flite_text_to_wave(text.constData(), voice);
    g_stopped = nullptr;
    if (!wave)
        return clip;
    // A wave that was finished after a stop request is thrown away, so a stopped phrase never
    // plays.
    if (stopped && stopped()) {
        delete_wave(wave);
        return clip;
    }
    // The interleaved 16-bit samples are scaled to floats: count is samples per channel times
    // channels, and 16384 becomes 0.5, -32768 becomes -1.0.
    if (wave->num_samples > 0 && wave->num_channels > 0 && wave->sample_rate > 0) {
        clip.sampleRate = wave->sample_rate;
        clip.channels = wave->num_channels;
        const size_t count = size_t(wave->num_samples) * size_t(wave->num_channels);
        clip.samples.resize(count);
        for (size_t i = 0; i < count; ++i)
            clip.samples[i] = float(wave->samples[i]) / 32768.0f;
    }
    delete_wave(wave);
    return clip;
}

// Lives on the engine's worker thread and makes one phrase at a time.
class FliteWorker : public QObject {
public:
    explicit FliteWorker(std::shared_ptr<std::atomic<quint64>> generation)
        : m_generation(std::move(generation)) {}

    // Makes the phrase and hands its samples to the engine, unless the
    // engine was stopped since it asked.
    void Make(BuiltInVoiceEngine* engine, quint64 generation, const QString& phrase,
              const std::function<void(quint64, Sound::Clip)>& deliver) {
        // This check comes before synthesis, so requests queued before a Stop cost nothing.
        if (generation != m_generation->load())
            return;
        // The predicate lets flite abandon the phrase mid-way once Stop increments the shared
        // generation.
        Sound::Clip clip = BuiltInVoiceEngine::Synthesise(
            phrase, [this, generation] { return generation != m_generation->load(); });
        if (generation != m_generation->load())
            return;
        // The clip is posted to the engine's thread. OnMade checks the generation again there,
        // because Stop may run after this check.
        QMetaObject::invokeMethod(
            engine, [deliver, generation, clip = std::move(clip)] { deliver(generation, clip); },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<std::atomic<quint64>> m_generation;
};

BuiltInVoiceEngine::BuiltInVoiceEngine(QObject* parent)
    : SpeechEngine(parent), m_generation(std::make_shared<std::atomic<quint64>>(1)) {
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("speech"));
    // The worker has no parent, so it can move to the thread. It is deleteLater'd when the thread
    // finishes.
    m_worker = new FliteWorker(m_generation);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
}

BuiltInVoiceEngine::~BuiltInVoiceEngine() {
    // Stop increments the generation first, so a phrase being made is abandoned and wait() does
    // not sit through a whole synthesis.
    Stop();
    m_thread->quit();
    m_thread->wait();
}

void BuiltInVoiceEngine::Add(const QString& phrase) {
    Item item;
    item.text = phrase;
    m_items.push_back(std::move(item));
    RequestNext();
}

void BuiltInVoiceEngine::Stop() {
    // Whatever the worker makes now is dropped when it is done.
    m_generation->fetch_add(1);
    // m_making is cleared because the answer to the old request will be ignored by OnMade, which
    // would otherwise leave requests blocked.
    m_making = false;
    m_items.clear();
    // A stopped playback sends no Finished, so OnPlayed does not run for it.
    if (m_playing) {
        m_playing->Stop();
        m_playing->deleteLater();
        m_playing = nullptr;
    }
}

void BuiltInVoiceEngine::RequestNext() {
    // Phrases are made one at a time and in order. The request goes to the first item not yet
    // asked for, which can lie behind the item that is playing.
    if (m_making)
        return;
    auto next = std::find_if(m_items.begin(), m_items.end(),
                             [](const Item& item) { return !item.requested; });
    if (next == m_items.end())
        return;
    next->requested = true;
    m_making = true;
    // The generation is captured at request time; the worker and OnMade compare it against the
    // current value to spot a Stop in between.
    const quint64 generation = m_generation->load();
    FliteWorker* worker = m_worker;
    const QString phrase = next->text;
    auto deliver = [this](quint64 g, const Sound::Clip& clip) {
        OnMade(g, clip);
    };
    QMetaObject::invokeMethod(
        worker,
        [worker, this, generation, phrase, deliver] {
            worker->Make(this, generation, phrase, deliver);
        },
        Qt::QueuedConnection);
}

void BuiltInVoiceEngine::OnMade(quint64 generation, const Sound::Clip& clip) {
    if (generation != m_generation->load())
        return;
    m_making = false;
    // Requests are made in order, one at a time, so the first item that was requested but is not
    // ready is the one this clip belongs to. An empty clip also marks the item ready.
    auto made = std::find_if(m_items.begin(), m_items.end(),
                             [](const Item& item) { return item.requested && !item.ready; });
    if (made != m_items.end()) {
        made->ready = true;
        made->clip = clip;
    }
    PlayNext();
    RequestNext();
}

void BuiltInVoiceEngine::PlayNext() {
    // Empty clips are popped with PhraseDone straight away, and the loop stops at the first item
    // still waiting for samples. Example: [empty ready, full ready, unrequested] gives one
    // PhraseDone, then the second item starts playing.
    while (!m_playing && !m_items.empty() && m_items.front().ready) {
        Item& front = m_items.front();
        if (front.clip.IsEmpty()) {
            // Nothing to say in this phrase.
            m_items.pop_front();
            emit PhraseDone();
            continue;
        }
        auto* playback = new SoundPlayback(front.clip, this);
        // The item stays at the front while it plays; OnPlayed pops it.
        front.clip = Sound::Clip(); // the playback holds the samples now
        // An output device that cannot start fails the whole engine, dropping every phrase.
        if (!playback->Start()) {
            delete playback;
            Fail();
            return;
        }
        m_playing = playback;
        connect(playback, &SoundPlayback::Finished, this, &BuiltInVoiceEngine::OnPlayed);
    }
}

void BuiltInVoiceEngine::OnPlayed() {
    // The playback deletes itself after Finished, so the pointer is only dropped here.
    m_playing = nullptr;
    if (!m_items.empty())
        m_items.pop_front();
    emit PhraseDone();
    PlayNext();
    RequestNext();
}

void BuiltInVoiceEngine::Fail() {
    Stop();
    emit Failed();
}
