#include "platform/loginitems.h"

#include "base/safefile.h"
#include "base/translation.h"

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
    return EntryText(program, Translation::Language());
}

QByteArray EntryText(const QString& program, const QString& language) {
    //: The comment of the entry that starts the program at log-in, as a
    //: desktop's list of start-up programs shows it.
    const char* comment =
        QT_TRANSLATE_NOOP("OrvantiDozel", "Reminds you to take regular breaks from the computer");
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Orvanti Dozel\n"
                                  "Comment=") +
                   QLatin1String(comment) + QLatin1Char('\n');
    // The desktop shows the comment in its own language where the entry has
    // it: the one the program shows, as the desktop names it ("pt_BR").
    if (language != QLatin1String("en") && Tr(comment) != QLatin1String(comment))
        text += QStringLiteral("Comment[%1]=%2\n")
                    .arg(QString(language).replace(QLatin1Char('-'), QLatin1Char('_')),
                         EscapeString(Tr(comment)));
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
            //: A reason in "The log-in item ... could not be changed: %2."
            *reason = Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "the program's own path is unknown"));
        return false;
    }
    const QString file = AutostartFile();
    const QByteArray text = EntryText(QFileInfo(path).absoluteFilePath());
    // An entry that already says it all is left alone (a full disk then
    // refuses nothing).
    QFile current(file);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return true;
    QDir().mkpath(QFileInfo(file).absolutePath());
    return SafeFile::Replace(file, text, reason);
}

QString FailureNotice(const QString& reason) {
    //: %1 is the full path of the autostart entry, %2 the system's reason (already translated).
    return Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "The log-in item \"%1\" could not be changed: %2."))
        .arg(QDir::toNativeSeparators(AutostartFile()), reason);
}

} // namespace LoginItems
