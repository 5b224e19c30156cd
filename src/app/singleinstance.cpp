#include "app/singleinstance.h"

#include "settings/prefs.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kCallTimeoutMs = 5000;

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    if (m_ownsName) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QLatin1String(kObjectPath));
        if (bus.isConnected())
            bus.interface()->unregisterService(QLatin1String(kServiceName));
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::LockFile() {
    const QString settings = SupPrefs::FilePath();
    return settings.left(settings.size() - int(qstrlen(".prefs"))) + QStringLiteral(".lock");
}

SingleInstance::Outcome SingleInstance::Claim(QString* message) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // The object is there before the name, so a start that finds the name
        // finds the object too.
        bus.registerObject(QLatin1String(kObjectPath), this,
                           QDBusConnection::ExportScriptableSlots);
        // A copy killed a moment ago may still own the name until the bus has
        // noticed; its failed call is then retried.
        const QDeadlineTimer deadline(3000);
        for (;;) {
            const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
                bus.interface()->registerService(QLatin1String(kServiceName),
                                                 QDBusConnectionInterface::DontQueueService,
                                                 QDBusConnectionInterface::DontAllowReplacement);
            if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
                m_ownsName = true;
                break;
            }
            if (!reply.isValid())
                break; // the bus refused the name: only the lock guards
            if (Forward(message)) {
                bus.unregisterObject(QLatin1String(kObjectPath));
                return Outcome::Forwarded;
            }
            if (deadline.hasExpired())
                break;
            QThread::msleep(50);
        }
        if (!m_ownsName)
            bus.unregisterObject(QLatin1String(kObjectPath));
        else
            bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                        QStringLiteral("org.freedesktop.DBus.Local"),
                        QStringLiteral("Disconnected"), this,
                        // QtDBus takes its slots by name only.
                        SLOT(OnBusDisconnected()));
    }
    if (!Lock(message))
        return Outcome::RunningElsewhere;
    return Outcome::First;
}

bool SingleInstance::Forward(QString* message) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kServiceName), QLatin1String(kObjectPath),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    call << QVariantMap();
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    *message = QStringLiteral("Orvanti Dozel is already running; its preferences are brought "
                              "forward.");
    return true;
}

bool SingleInstance::Lock(QString* message) {
    SupPrefs::PrefFolder();
    const QByteArray path = QFile::encodeName(LockFile());
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder: an existing lock file still locks.
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true; // nothing to lock with; the settings cannot be written either
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK)
            return true; // a file system without locks
        *message =
            QStringLiteral("Orvanti Dozel is already running (it holds \"%1\").").arg(LockFile());
        if (m_ownsName) {
            QDBusConnection bus = QDBusConnection::sessionBus();
            bus.unregisterObject(QLatin1String(kObjectPath));
            bus.interface()->unregisterService(QLatin1String(kServiceName));
            m_ownsName = false;
        }
        return false;
    }
    m_lockFd = fd;
    // Who holds it, for a curious reader; nothing depends on it.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const auto written = ::write(fd, pid.constData(), size_t(pid.size()));
    }
    return true;
}

void SingleInstance::Activate(const QVariantMap&) {
    // After the reply has gone: what it starts may wait in a window's loop.
    QMetaObject::invokeMethod(this, &SingleInstance::ActivationRequested, Qt::QueuedConnection);
}

void SingleInstance::OnBusDisconnected() {
    emit SessionEnded();
}
