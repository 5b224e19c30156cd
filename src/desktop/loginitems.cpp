/*
 * Writes or removes the desktop autostart entry that starts the program at log-in. Add builds the
 * entry from the program's absolute path, quoting it for the Exec key and then escaping it as a
 * desktop-entry string. It writes the file through SafeFile only when the contents differ. Remove
 * deletes the entry, and FailureNotice words a failure for the user.
 */
#include "desktop/loginitems.h"

#include "desktop/safefile.h"
#include "desktop/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace LoginItems {

QString AutostartFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/orvanti-dozel.desktop");
}

QString QuoteExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        // A literal percent sign; a single one would start a field code.
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString EscapeString(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QByteArray EntryText(const QString& program) {
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Orvanti Dozel\n"
                                  "Comment=Reminds you to take breaks\n");
    // Quoting comes first and string escaping second, so each backslash the quoting added is
    // doubled in the file: "/a$b" becomes Exec="/a\\$b".
    text += QStringLiteral("Exec=") + EscapeString(QuoteExecArgument(program)) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

bool Remove(QString* reason) {
    return SafeFile::Remove(AutostartFile(), reason);
}

bool Add(const QString& program, QString* reason) {
    const QString path = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    if (path.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("the program's own path is unknown");
        return false;
    }
    const QString file = AutostartFile();
    const QByteArray text = EntryText(QFileInfo(path).absoluteFilePath());
    // An entry that already says it all is left alone (a full disk then
    // refuses nothing).
    QFile current(file);
    // A missing or unreadable file fails to open here and falls through to writing the entry.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return true;
    // The autostart folder may not exist yet, and Replace creates its temporary file beside the
    // target, so the folder must be made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return SafeFile::Replace(file, text, reason);
}

QString FailureNotice(const QString& reason) {
    //: %1 is the full path of the autostart entry, %2 the system's reason (already translated).
    return Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "The log-in item \"%1\" could not be changed: %2."))
        .arg(QDir::toNativeSeparators(AutostartFile()), reason);
}

} // namespace LoginItems
