#pragma once

#include "audio/sound.h"
#include "audio/speechengine.h"

#include <QPointer>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class QThread;
class SoundPlayback;
struct VoiceLibrary;

class FliteWorker;

// The built-in voice: the flite library turns each phrase into samples on
// one worker thread (flite is not safe to use from two threads at once), and
// the samples play through the program's own audio output on a stream of
// their own, so a sound does not cut them off. One phrase is made ahead
// while the one before plays. The voice is English: it speaks English
// phrases only. The library is optional (see voicelibrary.h).
class BuiltInVoiceEngine : public SpeechEngine {
    Q_OBJECT
public:
    // A new engine speaking with the voice's library (VoiceLibrary::Default()
    // for the installed one); nullptr when the library is not loaded.
    static BuiltInVoiceEngine* Make(QObject* parent, const VoiceLibrary* library);
    BuiltInVoiceEngine(QObject* parent, const VoiceLibrary* library);
    // Waits only for the phrase being made, if any.
    ~BuiltInVoiceEngine() override;

    bool Speaks(const QString& language) const override;
    // A phrase in another language is passed over unheard.
    void Add(const QString& phrase, const QString& language) override;
    void Stop() override;

    // The phrase's samples, made on the calling thread with the voice of the
    // library; an empty clip when there is nothing to say, the voice cannot
    // be loaded, or stopped() turned true on the way (it is asked as the
    // samples come).
    static Sound::Clip Synthesise(const VoiceLibrary* library, const QString& phrase,
                                  const std::function<bool()>& stopped = {});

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
    void OnPlayed(bool heard);
    void Fail();

    std::deque<Item> m_items; // the front one plays or waits for its samples
    bool m_making = false;    // the worker is making a phrase of this generation
    QPointer<SoundPlayback> m_playing;
    std::shared_ptr<std::atomic<quint64>> m_generation;
    QThread* m_thread = nullptr;
    FliteWorker* m_worker = nullptr;
};
