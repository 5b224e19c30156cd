/*
 * Plays clips and the desktop's alert sound through SoundPlayback objects owned by one
 * DesktopSoundOutput, whose parent is the application. Start stops any playback still tracked
 * before starting the next, so m_playing holds at most one. The bell falls back to m_bellFallback
 * when no theme file is found, when the file does not decode to a playable clip, when playback
 * fails to start, or when it finishes unheard.
 */
#include "audio/audiooutput.h"

#include "audio/playback.h"

#include <QCoreApplication>
#include <QStandardPaths>

DesktopSoundOutput* DesktopSoundOutput::Instance() {
    // QPointer clears itself if the application deletes the instance, so a later call makes a new
    // one, but only while an application exists.
    static QPointer<DesktopSoundOutput> instance;
    if (!instance && QCoreApplication::instance())
        instance = new DesktopSoundOutput(QCoreApplication::instance());
    return instance.data();
}

DesktopSoundOutput::DesktopSoundOutput(QObject* parent) : QObject(parent) {}

QString DesktopSoundOutput::BellPath() {
    // The freedesktop sound theme; its "bell" is the desktop's alert sound.
    for (const char* name :
         {"sounds/freedesktop/stereo/bell.oga", "sounds/freedesktop/stereo/bell.ogg",
          "sounds/freedesktop/stereo/bell.wav"}) {
        // The names are tried in order and the first file found wins.
        const QString path =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

void DesktopSoundOutput::Play(const Sound::Clip& clip) {
    Start(clip, false);
}

void DesktopSoundOutput::Bell() {
    const QString path = BellPath();
    const Sound::Clip clip = path.isEmpty() ? Sound::Clip() : Sound::Decode(path);
    if (!Sound::IsPlayable(clip)) {
        if (m_bellFallback)
            m_bellFallback();
        return;
    }
    Start(clip, true);
}

void DesktopSoundOutput::Start(const Sound::Clip& clip, bool isBell) {
    if (m_playing) {
        m_playing->Stop();
        m_playing->deleteLater();
    }
    auto* playback = new SoundPlayback(clip, this);
    if (!playback->Start()) {
        delete playback;
        if (isBell && m_bellFallback)
            m_bellFallback();
        return;
    }
    m_playing = playback;
    if (isBell)
        connect(playback, &SoundPlayback::Finished, this, [this](bool heard) {
            if (!heard && m_bellFallback)
                m_bellFallback();
        });
}

bool DesktopSoundOutput::IsPlaying() const {
    // A finished playback stays in m_playing until the next Start replaces it, so its state is
    // checked as well.
    return m_playing && !m_playing->IsFinished();
}
