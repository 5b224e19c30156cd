#include "audio/builtinvoice.h"

#include "audio/phrases.h"
#include "audio/playback.h"
#include "audio/voicelibrary.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

namespace {

// flite keeps global state: every use goes through this lock, with the one
// voice it loads.
std::mutex g_fliteLock;

// Asked while samples are made; true stops the phrase where it is.
const std::function<bool()>* g_stopped = nullptr;

int OnSamples(const cst_wave*, int, int, int, cst_audio_streaming_info*) {
    return g_stopped && *g_stopped && (*g_stopped)() ? CST_AUDIO_STREAM_STOP
                                                     : CST_AUDIO_STREAM_CONT;
}

// The one voice, loaded at the first phrase; nullptr without the library.
cst_voice* VoiceLocked(const VoiceLibrary* library) {
    static cst_voice* voice = nullptr;
    static bool tried = false;
    if (!library)
        return nullptr;
    if (tried)
        return voice;
    tried = true;
    library->init();
    voice = library->registerVoice(nullptr);
    if (voice) {
        // Samples are reported as they are made, so a phrase can be
        // abandoned half way when speech stops.
        cst_audio_streaming_info* streaming = library->newStreamingInfo();
        streaming->asc = &OnSamples;
        library->setFeature(voice->features, "streaming_info",
                            library->streamingInfoValue(streaming));
    }
    return voice;
}

} // namespace

Sound::Clip BuiltInVoiceEngine::Synthesise(const VoiceLibrary* library, const QString& phrase,
                                           const std::function<bool()>& stopped) {
    Sound::Clip clip;
    const QByteArray text = Phrases::PlainText(phrase);
    if (!Phrases::HasWords(QString::fromLatin1(text)))
        return clip;
    std::lock_guard<std::mutex> lock(g_fliteLock);
    cst_voice* voice = VoiceLocked(library);
    if (!voice)
        return clip;
    g_stopped = &stopped;
    cst_wave* wave = library->textToWave(text.constData(), voice);
    g_stopped = nullptr;
    if (!wave)
        return clip;
    if (stopped && stopped()) {
        library->deleteWave(wave);
        return clip;
    }
    if (wave->num_samples > 0 && wave->num_channels > 0 && wave->sample_rate > 0) {
        clip.sampleRate = wave->sample_rate;
        clip.channels = wave->num_channels;
        const size_t count = size_t(wave->num_samples) * size_t(wave->num_channels);
        clip.samples.resize(count);
        for (size_t i = 0; i < count; ++i)
            clip.samples[i] = float(wave->samples[i]) / 32768.0f;
    }
    library->deleteWave(wave);
    return clip;
}

// Lives on the engine's worker thread and makes one phrase at a time.
class FliteWorker : public QObject {
public:
    FliteWorker(std::shared_ptr<std::atomic<quint64>> generation, const VoiceLibrary* library)
        : m_generation(std::move(generation)), m_library(library) {}

    // Makes the phrase and hands its samples to the engine, unless the
    // engine was stopped since it asked.
    void Make(BuiltInVoiceEngine* engine, quint64 generation, const QString& phrase,
              const std::function<void(quint64, Sound::Clip)>& deliver) {
        if (generation != m_generation->load())
            return;
        Sound::Clip clip = BuiltInVoiceEngine::Synthesise(
            m_library, phrase, [this, generation] { return generation != m_generation->load(); });
        if (generation != m_generation->load())
            return;
        QMetaObject::invokeMethod(
            engine, [deliver, generation, clip = std::move(clip)] { deliver(generation, clip); },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<std::atomic<quint64>> m_generation;
    const VoiceLibrary* const m_library;
};

BuiltInVoiceEngine::BuiltInVoiceEngine(QObject* parent, const VoiceLibrary* library)
    : SpeechEngine(parent), m_generation(std::make_shared<std::atomic<quint64>>(1)) {
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new FliteWorker(m_generation, library);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
}

BuiltInVoiceEngine* BuiltInVoiceEngine::Make(QObject* parent, const VoiceLibrary* library) {
    return library ? new BuiltInVoiceEngine(parent, library) : nullptr;
}

BuiltInVoiceEngine::~BuiltInVoiceEngine() {
    Stop();
    m_thread->quit();
    m_thread->wait();
}

bool BuiltInVoiceEngine::Speaks(const QString& language) const {
    return Phrases::IsEnglish(language);
}

void BuiltInVoiceEngine::Add(const QString& phrase, const QString& language) {
    Item item;
    if (!Speaks(language)) {
        // Nothing to say in this phrase: it is passed over in its turn.
        item.requested = item.ready = true;
        m_items.push_back(std::move(item));
        QMetaObject::invokeMethod(this, &BuiltInVoiceEngine::PlayNext, Qt::QueuedConnection);
        return;
    }
    item.text = phrase;
    m_items.push_back(std::move(item));
    RequestNext();
}

void BuiltInVoiceEngine::Stop() {
    // Whatever the worker makes now is dropped when it is done.
    m_generation->fetch_add(1);
    m_making = false;
    m_items.clear();
    if (m_playing) {
        m_playing->Stop();
        m_playing->deleteLater();
        m_playing = nullptr;
    }
}

void BuiltInVoiceEngine::RequestNext() {
    if (m_making)
        return;
    auto next = std::find_if(m_items.begin(), m_items.end(),
                             [](const Item& item) { return !item.requested; });
    if (next == m_items.end())
        return;
    next->requested = true;
    m_making = true;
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
    while (!m_playing && !m_items.empty() && m_items.front().ready) {
        Item& front = m_items.front();
        if (front.clip.IsEmpty()) {
            // Nothing to say in this phrase.
            m_items.pop_front();
            emit PhraseDone();
            continue;
        }
        auto* playback = new SoundPlayback(front.clip, this);
        front.clip = Sound::Clip(); // the playback holds the samples now
        if (!playback->Start()) {
            delete playback;
            Fail();
            return;
        }
        m_playing = playback;
        connect(playback, &SoundPlayback::Finished, this, &BuiltInVoiceEngine::OnPlayed);
    }
}

void BuiltInVoiceEngine::OnPlayed(bool heard) {
    m_playing = nullptr;
    if (!heard) {
        // No audio server, or it failed on the way: nothing can be heard.
        Fail();
        return;
    }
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
