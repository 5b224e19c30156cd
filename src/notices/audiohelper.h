#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QProcess;

// Sound and speech run in a helper program of their own
// (lib/orvanti-dozel/orvanti-dozel-audio beside the program's folder), so
// that the audio libraries, the voice and their memory stay out of the
// program, and a fault in any of them cannot take it down. The helper is
// started at the first sound or text and fed commands through a pipe
// (audio/protocol.h); it ends after a while of idleness, and the next
// command starts it again.
//
// Nothing here waits: starting the helper, writing to it and stopping it
// return at once, and the helper's answers and end come through the event
// loop. When the program quits, the helper is stopped with it.
class AudioHelper : public QObject {
    Q_OBJECT
public:
    // The one instance, made on first use, with the helper beside the
    // program (Path()); nullptr without an application.
    static AudioHelper* Instance();
    // A client of its own for the helper program at `program`.
    AudioHelper(QObject* parent, const QString& program);

    // Plays "<name>.aiff" from the folder at the volume (the desktop's alert
    // sound when there is no such sound) and returns while it plays.
    void PlayFrom(const QString& folder, const QString& name, int volume);
    // Speaks the text after any text still being spoken, with a voice for
    // the language (a BCP 47 tag such as "de" or "pt-BR"; empty is English).
    void Speak(const QString& text, const QString& language = QString());

    // Where the program's helper is: lib/orvanti-dozel beside the folder of
    // the program, as the package installs it and the build leaves it.
    static QString Path();

    // How long the helper stays after it last had something to do.
    static constexpr int IdleExitMs = 30000;

private:
    void Send(const QByteArray& line, bool isSound);
    QProcess* Start();
    QProcess* Detach();
    void OnOutput();
    void OnGone();
    void OnIdle();
    void Quit();

    const QString m_program;
    QPointer<QProcess> m_process;
    QByteArray m_answers;
    bool m_soundAsked = false; // of this helper, since it was started
    QTimer m_idle;
};
