#pragma once

#include "audio/sound.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class SoundPlayback;

// The real sound output: clips play through the desktop's audio server on
// streams of their own (SoundPlayback); the alert sound is the desktop sound
// theme's "bell" played the same way.
//
// A new sound replaces one that is still playing. Without an audio server
// nothing is heard and nothing is reported.
class DesktopSoundOutput : public QObject, public Sound::Output {
    Q_OBJECT
public:
    // The one instance, made on first use; nullptr without an application.
    static DesktopSoundOutput* Instance();

    void Play(const Sound::Clip& clip) override;
    void Bell() override;

    // True while a sound or the alert sound may still be heard.
    bool IsPlaying() const;

    // Called when the alert sound cannot be played (no sound theme, or no
    // audio server): the program then asks its window system for a beep.
    void SetBellFallback(std::function<void()> fallback) { m_bellFallback = std::move(fallback); }

    // The sound theme's "bell" file, or empty when it is not installed.
    static QString BellPath();

private:
    explicit DesktopSoundOutput(QObject* parent);
    void Start(const Sound::Clip& clip, bool isBell);

    QPointer<SoundPlayback> m_playing;
    std::function<void()> m_bellFallback;
};
