#include "settings/prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace SupPrefs {

namespace {

// A line belongs to a key when the text before its first "=" equals the key
// without regard to case. A line without "=" has no key.
bool LineMatches(QByteArrayView line, const QByteArray& key) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    return line.first(eq).compare(key, Qt::CaseInsensitive) == 0;
}

QString FilePath() {
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return PrefFolder() + QLatin1Char('/') + CleanExecutableName(exe) + QStringLiteral(".prefs");
}

// The file's lines, without their terminators ("\n" or "\r\n"). Empty when
// the file cannot be read (missing, a folder, no permission).
bool ReadLines(const QString& path, QList<QByteArray>* lines) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    lines->clear();
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        QByteArray line = data.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines->append(line);
        start = end + 1;
    }
    return true;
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

QString PrefFileName() {
    const QString path = FilePath();
    return QFileInfo::exists(path) ? path : QString();
}

QString GetPref(const QString& key) {
    QList<QByteArray> lines;
    if (!ReadLines(FilePath(), &lines))
        return QString();
    const QByteArray wanted = key.toUtf8();
    for (const QByteArray& line : lines) {
        if (LineMatches(line, wanted))
            return QString::fromUtf8(line.sliced(line.indexOf('=') + 1));
    }
    return QString();
}

void PutPref(const QString& key, const QString& value) {
    const QString path = FilePath();
    const QByteArray wanted = key.toUtf8();
    // Values never hold line breaks; one that did would split into new lines.
    QByteArray clean = value.toUtf8();
    clean.replace('\r', ' ').replace('\n', ' ');

    QList<QByteArray> lines;
    if (QFileInfo::exists(path)) {
        if (!ReadLines(path, &lines))
            return; // unreadable: leave it alone rather than replace it
        bool found = false;
        for (QByteArray& line : lines) {
            if (LineMatches(line, wanted)) {
                line = line.first(line.indexOf('=') + 1) + clean;
                found = true;
                break;
            }
        }
        if (!found)
            lines.append(wanted + '=' + clean);
    } else {
        lines.append(wanted + '=' + clean);
    }

    // Written beside the file and renamed into place, so an interrupted save
    // leaves either the old file or the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const QByteArray& line : lines) {
        file.write(line);
        file.write("\n");
    }
    file.commit();
}

} // namespace SupPrefs
