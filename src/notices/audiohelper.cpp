#include "notices/audiohelper.h"

#include "audio/protocol.h"
#include "base/translation.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

AudioHelper* AudioHelper::Instance() {
    static QPointer<AudioHelper> instance;
    if (!instance && QCoreApplication::instance())
        instance = new AudioHelper(QCoreApplication::instance(), Path());
    return instance.data();
}

AudioHelper::AudioHelper(QObject* parent, const QString& program)
    : QObject(parent), m_program(program) {
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &AudioHelper::OnIdle);
    // Quitting stops sound and speech at once.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &AudioHelper::Quit);
}

QString AudioHelper::Path() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/orvanti-dozel/orvanti-dozel-audio"));
}

void AudioHelper::PlayFrom(const QString& folder, const QString& name, int volume) {
    Send(AudioProtocol::SoundLine(folder, name, volume), true);
}

void AudioHelper::Speak(const QString& text, const QString& language) {
    // A language that is not a tag is left out: the text goes as English,
    // as a text without a language does.
    Send(AudioProtocol::SayLine(text, language), false);
}

void AudioHelper::Send(const QByteArray& line, bool isSound) {
    m_idle.stop();
    m_soundAsked = (m_process && m_soundAsked) || isSound;
    QProcess* process = m_process ? m_process.data() : Start();
    if (!process)
        return; // it could not even be started
    process->write(line);
}

// Starts the helper without waiting; what is written meanwhile is kept until
// the helper reads it. Returns nullptr when it could not be started at all.
QProcess* AudioHelper::Start() {
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::readyReadStandardOutput, this, &AudioHelper::OnOutput);
    connect(process, &QProcess::finished, this, &AudioHelper::OnGone);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            OnGone();
    });
    m_process = process;
    m_answers.clear();
    // The language the program shows: the speech service's voices for it are
    // looked up as the helper opens the service.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTI_DOZEL_SPEECH_LANGUAGE"), Translation::Language());
    process->setProcessEnvironment(environment);
    process->start(m_program, QStringList());
    return m_process;
}

// Lets go of the helper: its answers and its end no longer reach here, and
// the next command starts a new one. Returns the helper, or nullptr.
QProcess* AudioHelper::Detach() {
    QProcess* process = m_process;
    m_process = nullptr;
    m_idle.stop();
    if (process)
        process->disconnect(this);
    return process;
}

void AudioHelper::OnOutput() {
    if (!m_process)
        return;
    m_answers += m_process->readAllStandardOutput();
    for (const QByteArray& line : AudioProtocol::TakeLines(&m_answers)) {
        const AudioProtocol::Answer answer = AudioProtocol::ParseAnswer(line);
        if (answer.kind == AudioProtocol::Answer::Beep)
            QApplication::beep();
        else if (answer.kind == AudioProtocol::Answer::Idle)
            m_idle.start(IdleExitMs);
    }
}

void AudioHelper::OnGone() {
    // Without the helper, a sound is at least the window system's beep.
    const bool beep = m_process && m_process->error() == QProcess::FailedToStart && m_soundAsked;
    QProcess* process = Detach();
    if (!process)
        return;
    if (beep)
        QApplication::beep();
    process->deleteLater();
}

void AudioHelper::OnIdle() {
    // Closing its input ends the helper; it is idle, so nothing is cut.
    QProcess* process = Detach();
    if (!process)
        return;
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->closeWriteChannel();
}

void AudioHelper::Quit() {
    QProcess* process = Detach();
    if (!process)
        return;
    // Closing its input ends the helper at once, and the kill ends one that
    // hangs; neither is waited for. Deleting the QProcess would wait for its
    // end, so it is kept, away from the objects the application deletes as
    // it goes; the helper, ended, is reaped once the program is gone.
    static QObject* const stopped = new QObject;
    process->setParent(stopped);
    process->closeWriteChannel();
    process->kill();
}
