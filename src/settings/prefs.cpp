#include "settings/prefs.h"
#include "settings/prefstore.h"

#include "base/safefile.h"
#include "base/translation.h"
#include "notices/services.h"
#include "settings/prefstext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace SupPrefs {

namespace {

// Values that could not be stored, in the order they were given.
QList<PrefsText::Pair> g_unsaved;
// A failed single store has been told about; reset by a store that succeeds.
bool g_failureTold = false;
// Counts the stores that succeeded, so a notice queued before one is dropped.
int g_generation = 0;

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

enum class Reading { Missing, Read, Failed };

// Reads the file a piece at a time, handing each to take until take says
// false (true: go on) or the file ends. Missing for a file that is not
// there; Failed, with the system's reason, for one that exists but cannot be
// read (a folder, no permission, a failing read).
Reading ReadPieces(const QString& path, const std::function<bool(QByteArrayView)>& take,
                   QString* reason) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Reading::Missing;
        *reason = ErrorText(errno);
        return Reading::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        *reason = ErrorText(EISDIR);
        return Reading::Failed;
    }
    char buffer[65536];
    Reading outcome = Reading::Read;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *reason = ErrorText(errno);
            outcome = Reading::Failed;
            break;
        }
        if (!take(QByteArrayView(buffer, n)))
            break;
    }
    ::close(fd);
    return outcome;
}

// The whole file. False with the system's reason when it exists but cannot
// be read; a missing file reads as empty.
bool ReadFile(const QString& path, QByteArray* data, bool* exists, QString* reason) {
    data->clear();
    const Reading outcome = ReadPieces(
        path,
        [data](QByteArrayView piece) {
            data->append(piece);
            return true;
        },
        reason);
    *exists = outcome != Reading::Missing;
    return outcome != Reading::Failed;
}

// The key's value from the file, read a piece at a time and only as far as
// the key's first line: the program's own keys stand at the top, so a file
// that grew to many megabytes below them reads as fast as a small one.
QString FindInFile(const QString& path, const QString& key) {
    QByteArray pending; // what follows the last whole line read so far
    std::optional<QString> found;
    QString reason;
    const Reading outcome = ReadPieces(
        path,
        [&](QByteArrayView piece) {
            pending.append(piece);
            const qsizetype cut = pending.lastIndexOf('\n');
            if (cut < 0)
                return true;
            found = PrefsText::Find(QByteArrayView(pending).first(cut + 1), key);
            pending.remove(0, cut + 1);
            return !found;
        },
        &reason);
    // At the end of a file read whole, what is left is its last line.
    if (outcome == Reading::Read && !found)
        found = PrefsText::Find(pending, key);
    return found.value_or(QString());
}

void Remember(const QList<PrefsText::Pair>& pairs) {
    for (const PrefsText::Pair& pair : pairs) {
        bool replaced = false;
        for (PrefsText::Pair& kept : g_unsaved) {
            if (kept.first.compare(pair.first, Qt::CaseInsensitive) == 0) {
                kept.second = pair.second;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            g_unsaved.append(pair);
    }
}

QString WhatFailed(const QString& reason) {
    //: %1 is the full path of the settings file, %2 the system's reason (already translated).
    return Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Your settings could not be saved in \"%1\": %2."))
        .arg(QDir::toNativeSeparators(FilePath()), reason);
}

// The notice for a store that failed for this reason.
QString FailureNotice(const QString& reason) {
    return WhatFailed(reason) +
           //: Follows the sentence that the settings could not be saved, after a space.
           Tr(QT_TRANSLATE_NOOP("OrvantiDozel",
                                " Orvanti Dozel goes on with your settings until it quits."));
}

} // namespace

QString CleanExecutableName(QString name) {
    for (const char* part : {".EXE", ".exe", ".Debug"})
        name.remove(QLatin1String(part));
    return name;
}

QString PrefFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/Orvanti");
    QDir().mkpath(folder);
    return folder;
}

QString FilePath() {
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvanti/") + CleanExecutableName(exe) + QStringLiteral(".prefs");
}

QString PrefFileName() {
    PrefFolder();
    const QString path = FilePath();
    return QFileInfo::exists(path) ? path : QString();
}

QString GetPref(const QString& key) {
    PrefFolder();
    for (auto it = g_unsaved.crbegin(); it != g_unsaved.crend(); ++it) {
        if (it->first.compare(key, Qt::CaseInsensitive) == 0)
            return it->second;
    }
    return FindInFile(FilePath(), key);
}

bool PutPrefs(const QList<std::pair<QString, QString>>& pairs, QString* reason) {
    QString why;
    QDir().mkpath(QFileInfo(FilePath()).absolutePath());
    const QString path = FilePath();
    QByteArray before;
    bool exists = false;
    bool stored = ReadFile(path, &before, &exists, &why);
    if (stored) {
        const QByteArray after = PrefsText::Store(before, g_unsaved + pairs);
        // Nothing to change: the file already says it all.
        if (exists ? after != before : !after.isEmpty())
            stored = SafeFile::Replace(path, after, &why);
    }
    if (!stored) {
        Remember(pairs);
        if (reason)
            *reason = why;
        return false;
    }
    g_unsaved.clear();
    g_failureTold = false;
    ++g_generation;
    return true;
}

bool PutPref(const QString& key, const QString& value) {
    QString reason;
    if (PutPrefs({{key, value}}, &reason))
        return true;
    if (!g_failureTold) {
        g_failureTold = true;
        // After the caller's step (a slider's move, say) is done.
        QTimer::singleShot(0, [reason, generation = g_generation] {
            if (generation == g_generation)
                Notices::NotifyUser(FailureNotice(reason), false);
        });
    }
    return false;
}

void TellFailure(const QString& reason, bool quitting) {
    g_failureTold = true;
    if (quitting) {
        std::fprintf(stderr, "orvanti-dozel: %s\n", qPrintable(WhatFailed(reason)));
        return;
    }
    Notices::NotifyUser(FailureNotice(reason), false);
}

int RemoveLeftovers() {
    return SafeFile::RemoveLeftovers(FilePath());
}

} // namespace SupPrefs
