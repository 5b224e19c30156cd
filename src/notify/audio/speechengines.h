#pragma once

#include "notify/audio/sound.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextToSpeech>
#include <QTimer>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class QThread;
class SoundPlayback;

// Something that speaks phrases, in the order given, each to its end.
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Speaks the phrase after those it holds.
    virtual void Add(const QString& phrase) = 0;
    // Phrases given and not yet heard to their end.
    virtual int Pending() const = 0;
    // Drops every phrase at once, heard or not; no signal follows for them.
    virtual void Stop() = 0;

signals:
    // The oldest phrase was heard to its end (or had nothing to say).
    void PhraseDone();
    // The engine cannot speak: it holds no phrase any more, and those it
    // held were not heard.
    void Failed();
};

// The desktop's speech service (speech-dispatcher), through QTextToSpeech's
// "speechd" engine, named explicitly so that no other engine is ever picked.
// QTextToSpeech::say() cuts off speech in progress, so the next phrase is
// said when the engine is Ready again.
class SpeechServiceEngine : public SpeechEngine {
    Q_OBJECT
public:
    // Whether the engine is installed at all.
    static bool Installed();
    explicit SpeechServiceEngine(QObject* parent);

    // False when the service did not answer.
    bool Answers() const;

    void Add(const QString& phrase) override;
    int Pending() const override { return int(m_phrases.size()); }
    void Stop() override;

    // How long the service may take to become Ready, and a phrase to start.
    static constexpr int ReadyTimeoutMs = 8000;

private:
    void OnStateChanged(QTextToSpeech::State state);
    void SayNext();
    void Fail();

    QTextToSpeech* m_tts = nullptr;
    std::deque<QString> m_phrases;
    bool m_saying = false;  // the front phrase was handed to the service
    bool m_started = false; // the service reported Speaking for it
    QTimer m_watchdog;
};

class FliteWorker;

// The built-in voice: the flite library turns each phrase into samples on
// one worker thread (flite is not safe to use from two threads at once), and
// the samples play through the program's own audio output on a stream of
// their own, so a sound does not cut them off. One phrase is made ahead
// while the one before plays.
class BuiltInVoiceEngine : public SpeechEngine {
    Q_OBJECT
public:
    explicit BuiltInVoiceEngine(QObject* parent);
    // Waits only for the phrase being made, if any.
    ~BuiltInVoiceEngine() override;

    void Add(const QString& phrase) override;
    int Pending() const override { return int(m_items.size()); }
    void Stop() override;

    // The phrase's samples, made on the calling thread; an empty clip when
    // there is nothing to say, the voice cannot be loaded, or stopped()
    // turned true on the way (it is asked as the samples come).
    static Sound::Clip Synthesise(const QString& phrase, const std::function<bool()>& stopped = {});

private:
    struct Item {
        QString text;
        bool requested = false;
        bool ready = false;
        Sound::Clip clip;
    };

    void RequestNext();
    void OnMade(quint64 generation, const Sound::Clip& clip);
    void PlayNext();
    void OnPlayed();
    void Fail();

    std::deque<Item> m_items; // the front one plays or waits for its samples
    bool m_making = false;    // the worker is making a phrase of this generation
    QPointer<SoundPlayback> m_playing;
    std::shared_ptr<std::atomic<quint64>> m_generation;
    QThread* m_thread = nullptr;
    FliteWorker* m_worker = nullptr;
};
