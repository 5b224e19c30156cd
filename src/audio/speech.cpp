#include "audio/speech.h"

#include "audio/builtinvoice.h"
#include "audio/speechservice.h"
#include "audio/voicelibrary.h"

#include <QCoreApplication>

namespace {

SpeechEngine* MakeServiceEngine(QObject* parent) {
    // Whether the service answers is found out away from the caller: the
    // engine fails when it does not, and the built-in voice takes over.
    return new SpeechServiceEngine(parent);
}

SpeechEngine* MakeBuiltInVoice(QObject* parent) {
    // Absent when its library is not installed.
    return BuiltInVoiceEngine::Make(parent, VoiceLibrary::Default());
}

} // namespace

SpeechQueue* SpeechQueue::Instance() {
    static QPointer<SpeechQueue> instance;
    if (!instance && QCoreApplication::instance())
        instance = new SpeechQueue(QCoreApplication::instance());
    return instance.data();
}

SpeechQueue::SpeechQueue(QObject* parent)
    : SpeechQueue(&MakeServiceEngine, &MakeBuiltInVoice, parent) {}

SpeechQueue::SpeechQueue(EngineFactory first, EngineFactory fallback, QObject* parent)
    : QObject(parent), m_makeFirst(std::move(first)), m_makeFallback(std::move(fallback)) {
    // Quitting never waits for speech.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &SpeechQueue::StopAll);
}

SpeechQueue::~SpeechQueue() {
    StopAll();
    DropEngine();
}

void SpeechQueue::Say(const QString& text, const QString& language) {
    if (!Phrases::HasWords(text))
        return;
    // The text being spoken is walked where it lies; what waits behind it
    // is kept up to a bound, and a text beyond it is cut there.
    QString kept = text;
    if (IsBusy()) {
        const qsizetype room = MaxWaitingChars - m_waitingChars;
        if (room <= 0)
            return;
        if (kept.size() > room) {
            kept.truncate(room);
            if (kept.back().isHighSurrogate())
                kept.chop(1);
        }
    }
    m_waitingChars += kept.size();
    m_waiting.push_back({std::move(kept), language});
    Feed();
}

qsizetype SpeechQueue::WaitingChars() const {
    return m_waitingChars;
}

void SpeechQueue::Prepare() {
    EnsureEngine();
}

void SpeechQueue::StopAll() {
    m_waiting.clear();
    m_waitingChars = 0;
    m_current = Phrases::PhraseCursor();
    m_inEngine.clear();
    if (m_engine)
        m_engine->Stop();
}

bool SpeechQueue::IsBusy() const {
    return !m_inEngine.empty() || !m_current.AtEnd() || !m_waiting.empty();
}

QString SpeechQueue::EngineName() const {
    if (!m_engine)
        return QString();
    if (qobject_cast<SpeechServiceEngine*>(m_engine.data()))
        return QStringLiteral("speechd");
    if (qobject_cast<BuiltInVoiceEngine*>(m_engine.data()))
        return QStringLiteral("built-in");
    return m_engine->metaObject()->className();
}

bool SpeechQueue::EnsureEngine() {
    if (m_engine)
        return true;
    if (!m_onFallback && m_makeFirst) {
        if (SpeechEngine* engine = m_makeFirst(this)) {
            UseEngine(engine, false);
            return true;
        }
    }
    if (m_makeFallback) {
        if (SpeechEngine* engine = m_makeFallback(this)) {
            UseEngine(engine, true);
            return true;
        }
    }
    // No built-in voice: the next text asks the speech service again.
    m_onFallback = false;
    return false;
}

void SpeechQueue::UseEngine(SpeechEngine* engine, bool fallback) {
    m_engine = engine;
    m_onFallback = fallback;
    connect(engine, &SpeechEngine::PhraseDone, this, &SpeechQueue::OnPhraseDone);
    connect(engine, &SpeechEngine::Failed, this, &SpeechQueue::OnFailed);
}

void SpeechQueue::DropEngine() {
    if (!m_engine)
        return;
    SpeechEngine* engine = m_engine.data();
    m_engine = nullptr;
    disconnect(engine, nullptr, this, nullptr);
    engine->Stop();
    engine->deleteLater();
}

void SpeechQueue::Feed() {
    if (!EnsureEngine()) {
        // No engine at all: these texts stay unspoken.
        StopAll();
        return;
    }
    while (int(m_inEngine.size()) < PhrasesAhead) {
        QString phrase;
        if (!m_current.Next(&phrase)) {
            if (m_waiting.empty()) {
                if (m_inEngine.empty() && m_onFallback) {
                    // All said: the next text tries the speech service
                    // again, which may be back by then.
                    DropEngine();
                    m_onFallback = false;
                }
                return;
            }
            m_current = Phrases::PhraseCursor(m_waiting.front().text);
            m_currentLanguage = m_waiting.front().language;
            m_waitingChars -= m_waiting.front().text.size();
            m_waiting.pop_front();
            continue;
        }
        if (!m_engine->Speaks(m_currentLanguage)) {
            // No voice for the language here: the rest of the text is not
            // spoken.
            m_current = Phrases::PhraseCursor();
            continue;
        }
        m_inEngine.push_back({phrase, m_currentLanguage});
        m_engine->Add(phrase, m_currentLanguage);
        if (!m_engine)
            return; // it failed at once
    }
}

void SpeechQueue::OnPhraseDone() {
    if (!m_inEngine.empty())
        m_inEngine.pop_front();
    Feed();
}

void SpeechQueue::OnFailed() {
    std::deque<Text> unheard;
    unheard.swap(m_inEngine);
    const bool wasFallback = m_onFallback;
    DropEngine();
    if (!wasFallback) {
        // The next engine says what this one did not.
        m_onFallback = true;
        if (!EnsureEngine()) {
            StopAll();
            return;
        }
        for (const Text& phrase : unheard) {
            if (!m_engine->Speaks(phrase.language))
                continue; // not said rather than said wrongly
            m_inEngine.push_back(phrase);
            m_engine->Add(phrase.text, phrase.language);
            if (!m_engine)
                return;
        }
        Feed();
        return;
    }
    // The last engine cannot speak now (no audio output, say): the rest of
    // this text is dropped, and the next text tries again from the speech
    // service, which may be back by then.
    m_onFallback = false;
    m_current = Phrases::PhraseCursor();
    if (!m_waiting.empty())
        QMetaObject::invokeMethod(this, &SpeechQueue::Feed, Qt::QueuedConnection);
}
