#include "base/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

// What marks a temporary file: "<name>.saving-" and six random letters or
// digits. The word keeps a file of the user's, say "<name>.backup", from ever
// looking like one.
constexpr const char* kTempInfix = ".saving-";

bool Fail(int error, QString* reason) {
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

// The permission bits a file created by open(2) with 0666 would get.
mode_t NewFileMode() {
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

bool WriteAll(int fd, const QByteArray& data, int* error) {
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, next, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (n == 0) {
            *error = EIO;
            return false;
        }
        next += n;
        left -= n;
    }
    return true;
}

} // namespace

bool Replace(const QString& path, const QByteArray& data, QString* reason) {
    // A link is followed, so the file it names is replaced and the link kept.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        target = info.canonicalFilePath();
    const QByteArray finalName = QFile::encodeName(target);

    QByteArray tempName = finalName + kTempInfix + "XXXXXX";
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(errno, reason);

    int error = 0;
    const auto abandon = [&](int why) {
        ::close(fd);
        ::unlink(tempName.constData());
        return Fail(why, reason);
    };

    struct stat old {};
    const mode_t mode =
        ::stat(finalName.constData(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    ::fchmod(fd, mode);

    if (!WriteAll(fd, data, &error))
        return abandon(error);
    // Some file systems (network ones, quotas) only report a failed write here.
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return abandon(errno);
    if (::close(fd) != 0 && errno != EINTR) {
        error = errno;
        ::unlink(tempName.constData());
        return Fail(error, reason);
    }
    if (::rename(tempName.constData(), finalName.constData()) != 0) {
        error = errno;
        ::unlink(tempName.constData());
        return Fail(error, reason);
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Remove(const QString& path, QString* reason) {
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    return Fail(errno, reason);
}

int RemoveLeftovers(const QString& path) {
    QFileInfo info(path);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        info = QFileInfo(info.canonicalFilePath());
    const QDir folder = info.absoluteDir();
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName() + QLatin1String(kTempInfix)) +
        QStringLiteral("[A-Za-z0-9]{6}")));
    int removed = 0;
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        if (QFile::remove(folder.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace SafeFile
