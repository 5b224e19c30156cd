#include "notices/audiohelper.h"

#include "base/translation.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

AudioHelper* AudioHelper::Instance() {
    static QPointer<AudioHelper> instance;
    if (!instance && QCoreApplication::instance())
        instance = new AudioHelper(QCoreApplication::instance());
    return instance.data();
}

AudioHelper::AudioHelper(QObject* parent) : QObject(parent) {
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        // Closing its input ends the helper; it is idle, so nothing is cut.
        // A command that comes meanwhile goes to a new helper.
        QProcess* process = m_process;
        if (!process)
            return;
        m_process = nullptr;
        process->disconnect(this);
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->closeWriteChannel();
    });
    // Quitting stops sound and speech at once.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &AudioHelper::Quit);
}

QString AudioHelper::Path() {
    const QString given = qEnvironmentVariable("ORVANTI_AUDIO_HELPER");
    if (!given.isEmpty())
        return given;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/orvanti-dozel/orvanti-dozel-audio"));
}

qint64 AudioHelper::HelperPid() const {
    return m_process ? m_process->processId() : 0;
}

void AudioHelper::PlayFrom(const QString& folder, const QString& name, int volume) {
    Send("sound " + QByteArray::number(volume) + ' ' + folder.toUtf8().toBase64() + ' ' +
             name.toUtf8().toBase64() + '\n',
         true);
}

void AudioHelper::Speak(const QString& text, const QString& language) {
    QByteArray line = "say " + text.toUtf8().toBase64();
    // English is the helper's language when none is given, as it always was.
    // A field that is not a plain tag would break the line: it is left out.
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z0-9]{1,8}(-[A-Za-z0-9]{1,8})*$"));
    if (!language.isEmpty() && tag.match(language).hasMatch())
        line += ' ' + language.toLatin1();
    Send(line + '\n', false);
}

void AudioHelper::Send(const QByteArray& line, bool isSound) {
    m_idle.stop();
    if (!m_process) {
        auto* process = new QProcess(this);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(process, &QProcess::readyReadStandardOutput, this, &AudioHelper::OnOutput);
        connect(process, &QProcess::finished, this, &AudioHelper::OnGone);
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                OnGone();
        });
        m_process = process;
        m_soundAsked = false;
        m_answers.clear();
        // Starts without waiting; what is written meanwhile is kept until
        // the helper reads it.
        // The language the program shows: the speech service's voices
        // for it are looked up as the helper opens the service.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTI_DOZEL_SPEECH_LANGUAGE"),
                           Translation::Language());
        process->setProcessEnvironment(environment);
        process->start(Path(), QStringList());
        if (!m_process)
            return; // it could not even be started
    }
    m_soundAsked = m_soundAsked || isSound;
    m_process->write(line);
}

void AudioHelper::OnOutput() {
    if (!m_process)
        return;
    m_answers += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_answers.indexOf('\n')) >= 0) {
        const QByteArray answer = m_answers.left(end);
        m_answers.remove(0, end + 1);
        if (answer == "beep")
            QApplication::beep();
        else if (answer == "idle")
            m_idle.start(IdleExitMs);
    }
}

void AudioHelper::OnGone() {
    QProcess* process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    m_idle.stop();
    // Without the helper, a sound is at least the window system's beep.
    if (process->error() == QProcess::FailedToStart && m_soundAsked)
        QApplication::beep();
    process->disconnect(this);
    process->deleteLater();
}

void AudioHelper::Quit() {
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
    delete process;
}
