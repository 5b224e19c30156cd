#pragma once

#include "notify/audio/sound.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>

struct ca_context;
class SoundPlayback;

// The real sound output: clips play through the desktop's audio server with
// QAudioSink, the alert sound is the desktop theme's "bell" through
// libcanberra (QApplication::beep() where that fails).
//
// It comes into being at the first sound, so the multimedia back end is
// loaded only then, and lives as a child of the application object. A new
// sound replaces one that is still playing. Without an audio server or an
// output device nothing is heard and nothing is reported.
class DesktopSoundOutput : public QObject, public Sound::Output {
    Q_OBJECT
public:
    // The one instance, made on first use; nullptr without an application.
    static DesktopSoundOutput* Instance();
    ~DesktopSoundOutput() override;

    void Play(const Sound::Clip& clip) override;
    void Bell() override;

    // True while a sound or the alert sound may still be heard.
    bool IsPlaying() const;

    // The clip as raw samples of the format, its last frame followed by
    // padSeconds of silence; converts the rate and channel count as needed.
    static QByteArray Encode(const Sound::Clip& clip, const QAudioFormat& format,
                             double padSeconds);

private:
    explicit DesktopSoundOutput(QObject* parent);

    QPointer<SoundPlayback> m_playing;
    ca_context* m_bell = nullptr;
    bool m_bellUnavailable = false;
};
