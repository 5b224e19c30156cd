/*
 * Queues texts and hands them one at a time to a QTextToSpeech engine, switching to the fallback
 * engine when the first one fails. Say adds a text and starts an engine if there is none. From
 * then on the engine's state changes drive SpeakNext. A single-shot watchdog runs while an engine
 * is not yet Ready or a handed text has not started, and calls EngineFailed when it runs out.
 * m_speaking and m_started together tell a text the engine never began, which goes back into the
 * queue, from one heard to its end.
 */
#include "notify/audio/speech.h"

#include <QCoreApplication>

namespace {
const QString FallbackEngine = QStringLiteral("flite");
} // namespace

SpeechQueue* SpeechQueue::Instance() {
    // The QPointer turns null if the application deletes its child, so a later call builds a fresh
    // queue. Without an application nothing is made and callers get nullptr.
    static QPointer<SpeechQueue> instance;
    if (!instance && QCoreApplication::instance())
        instance = new SpeechQueue(QCoreApplication::instance());
    return instance.data();
}

SpeechQueue::SpeechQueue(QObject* parent) : QObject(parent) {
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &SpeechQueue::EngineFailed);
}

void SpeechQueue::Say(const QString& text) {
    // An engine may never leave Ready for a text with nothing to say, which
    // would hold up the queue.
    if (text.trimmed().isEmpty())
        return;
    m_waiting.push_back(text);
    if (!m_engine)
        UseEngine(QString());
    SpeakNext();
}

bool SpeechQueue::IsBusy() const {
    return m_speaking || !m_waiting.empty();
}

QString SpeechQueue::EngineName() const {
    return m_engine ? m_engine->engine() : QString();
}

void SpeechQueue::UseEngine(const QString& name) {
    DropEngine();
    auto* engine = name.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(name, this);
    m_engine = engine;
    // The engine is the last one to try when it was named (only EngineFailed names one, the
    // fallback), when the default already is the fallback, or when the fallback is not installed.
    // In each case the next failure leaves no engine.
    m_onFallback = !name.isEmpty() || engine->engine() == FallbackEngine ||
                   !QTextToSpeech::availableEngines().contains(FallbackEngine);
    connect(engine, &QTextToSpeech::stateChanged, this, &SpeechQueue::OnStateChanged);
    // An engine that is already in Error at creation sends no state change, so its failure is
    // handled here at once.
    if (engine->state() == QTextToSpeech::Error) {
        EngineFailed();
        return;
    }
    if (engine->state() != QTextToSpeech::Ready)
        m_watchdog.start(ReadyTimeoutMs);
}

void SpeechQueue::DropEngine() {
    m_watchdog.stop();
    if (m_engine) {
        // The engine is disconnected before deleteLater, so state changes it sends while dying do
        // not reach OnStateChanged and drive the queue.
        disconnect(m_engine, nullptr, this, nullptr);
        m_engine->deleteLater();
        m_engine = nullptr;
    }
}

void SpeechQueue::OnStateChanged(QTextToSpeech::State state) {
    switch (state) {
    case QTextToSpeech::Speaking:
        m_started = true;
        m_watchdog.stop();
        break;
    case QTextToSpeech::Ready:
        m_watchdog.stop();
        // A Ready that comes before Speaking for the current text does not finish it. Only
        // Speaking followed by Ready counts as heard; otherwise the text stays current and the
        // watchdog decides.
        if (m_speaking && m_started) {
            m_speaking = false;
            m_started = false;
            m_current.clear();
        }
        SpeakNext();
        break;
    case QTextToSpeech::Error:
        EngineFailed();
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void SpeechQueue::EngineFailed() {
    m_watchdog.stop();
    // A text the engine never began is given to the next engine.
    if (m_speaking && !m_started)
        m_waiting.push_front(m_current);
    m_speaking = false;
    m_started = false;
    m_current.clear();
    if (!m_onFallback) {
        UseEngine(FallbackEngine);
        SpeakNext();
        return;
    }
    // Nothing left to try: these texts stay unspoken; the next text starts
    // again with the default engine.
    DropEngine();
    m_waiting.clear();
}

void SpeechQueue::SpeakNext() {
    if (!m_engine || m_speaking || m_waiting.empty())
        return;
    if (m_engine->state() != QTextToSpeech::Ready)
        return; // its next state change brings us back
    m_current = m_waiting.front();
    m_waiting.pop_front();
    m_speaking = true;
    m_started = false;
    // This watchdog bounds the time until the engine reports Speaking, when OnStateChanged stops
    // it; if it runs out, EngineFailed requeues the text.
    m_watchdog.start(ReadyTimeoutMs);
    m_engine->say(m_current);
}
