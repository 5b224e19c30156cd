#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextToSpeech>
#include <QTimer>

#include <deque>

// Speaks texts aloud, one after another, with the desktop's speech engine.
//
// QTextToSpeech::say() cuts off speech in progress (Qt 6.4), so texts wait in
// a queue and the next one starts when the engine is Ready again. The default
// engine is tried first; when it reports an error, or is not Ready in time,
// the "flite" engine takes over. Without a working engine nothing is heard
// and nothing is reported.
//
// The queue and its engine come into being at the first text, so the speech
// plug-ins are loaded only then; they live as a child of the application.
class SpeechQueue : public QObject {
    Q_OBJECT
public:
    // The one instance, made on first use; nullptr without an application.
    static SpeechQueue* Instance();

    void Say(const QString& text);

    // True while a text is spoken or waits its turn.
    bool IsBusy() const;
    // The engine in use; empty while there is none.
    QString EngineName() const;

    // How long an engine may take to become Ready, and a text to start.
    static constexpr int ReadyTimeoutMs = 8000;

private:
    explicit SpeechQueue(QObject* parent);

    // Starts the named engine ("" for the default one).
    void UseEngine(const QString& name);
    void DropEngine();
    void OnStateChanged(QTextToSpeech::State state);
    // The engine failed or did not answer: the next engine, or none.
    void EngineFailed();
    void SpeakNext();

    QPointer<QTextToSpeech> m_engine;
    bool m_onFallback = false; // m_engine is the last engine to try
    std::deque<QString> m_waiting;
    QString m_current;       // the text handed to the engine
    bool m_speaking = false; // m_current is on its way
    bool m_started = false;  // the engine reported Speaking for m_current
    QTimer m_watchdog;
};
