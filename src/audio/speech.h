#pragma once

#include "audio/phrases.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>

class SpeechEngine;

// Speaks texts aloud, one after another, each to its end: a text that comes
// while another is spoken waits its turn.
//
// The desktop's speech service (speech-dispatcher) speaks when it is
// installed and answers; otherwise, or when it stops answering, the built-in
// voice does, when its library is installed. Texts go to the engine a
// phrase at a time, at most two phrases ahead of what is heard, so memory
// stays the same whatever a text's length. Each text has its language: the
// service speaks it with its voice for that language, and says nothing of it
// when it has none; the built-in voice speaks English texts only, rather
// than spell another language out with an English voice. When the program
// quits, speech stops at once. Without a working engine or
// audio output nothing is heard and nothing is reported.
//
// The queue and its engine come into being at the first text, so the speech
// libraries are loaded only then; they live as a child of the application.
class SpeechQueue : public QObject {
    Q_OBJECT
public:
    // The one instance, made on first use; nullptr without an application.
    static SpeechQueue* Instance();

    // Makes the engines the queue uses; tests install their own. The first
    // is tried first and the second takes over when it fails; either may
    // return nullptr for an engine that is not there.
    using EngineFactory = std::function<SpeechEngine*(QObject* parent)>;
    SpeechQueue(EngineFactory first, EngineFactory fallback, QObject* parent);
    ~SpeechQueue() override;

    // Makes the engine ready before the first text: the speech service may
    // need a few seconds to start.
    void Prepare();
    // Queues the text, in the language of the BCP 47 tag (empty: English).
    // A text with no letter or digit is not spoken.
    void Say(const QString& text, const QString& language = QString());
    // Drops every text, the one being spoken included.
    void StopAll();

    // True while a text is spoken or waits its turn.
    bool IsBusy() const;
    // Which engine speaks: "speechd", "built-in", or empty while there is none.
    QString EngineName() const;

    // Phrases handed to the engine and not yet heard.
    static constexpr int PhrasesAhead = 2;
    // Characters of the texts that wait behind the one being spoken (about
    // an hour of speech); a text beyond them is cut.
    static constexpr qsizetype MaxWaitingChars = 65536;
    // Characters of the texts waiting their turn.
    qsizetype WaitingChars() const;

private:
    explicit SpeechQueue(QObject* parent);

    bool EnsureEngine();
    void UseEngine(SpeechEngine* engine, bool fallback);
    void DropEngine();
    void Feed();
    void OnPhraseDone();
    void OnFailed();

    struct Text {
        QString text;
        QString language;
    };

    EngineFactory m_makeFirst;
    EngineFactory m_makeFallback;
    QPointer<SpeechEngine> m_engine;
    bool m_onFallback = false;
    std::deque<Text> m_waiting;      // texts not yet begun
    qsizetype m_waitingChars = 0;    // of the texts in m_waiting
    Phrases::PhraseCursor m_current; // the rest of the text being spoken
    QString m_currentLanguage;       // and its language
    std::deque<Text> m_inEngine;     // phrases the engine holds, oldest first
};
