#include "base/translation.h"

#include "base/resources.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr const char* kContext = "OrvantiDozel";

QString g_language = QStringLiteral("en");

// The locale that chooses the language of messages, as the C library reads
// it: under "C" or "POSIX" the texts stay English and LANGUAGE is ignored.
bool MessagesInC() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        return value == "C" || value.startsWith("C.") || value == "POSIX";
    }
    return true;
}

} // namespace

QString Tr(const char* english) {
    return QCoreApplication::translate(kContext, english);
}

QString Tr(const QString& english) {
    if (english.isEmpty())
        return english;
    return QCoreApplication::translate(kContext, english.toUtf8().constData());
}

namespace Translation {

bool Load() {
    if (MessagesInC())
        return false;
    // The user's languages in order of preference; English, the language the
    // texts are written in, ends the search.
    QStringList languages;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        if (tag == QLatin1String("C") || tag.startsWith(QLatin1String("en")))
            break;
        languages.append(QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')));
    }
    if (languages.isEmpty())
        return false;

    // The toolkit's own texts (the colour picker's buttons and labels).
    const QString toolkitFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& language : languages) {
        auto* toolkit = new QTranslator(QCoreApplication::instance());
        if (toolkit->load(QStringLiteral("qtbase_") + language, toolkitFolder)) {
            QCoreApplication::installTranslator(toolkit);
            break;
        }
        delete toolkit;
    }

    const QString folder = ResourcesFolder();
    if (folder.isEmpty())
        return false;
    for (const QString& language : languages) {
        // "de_DE" finds orvanti-dozel_de_DE.qm, else orvanti-dozel_de.qm.
        auto* program = new QTranslator(QCoreApplication::instance());
        if (program->load(QStringLiteral("orvanti-dozel_") + language, folder)) {
            QCoreApplication::installTranslator(program);
            QString tag = QFileInfo(program->filePath()).completeBaseName();
            tag.remove(0, tag.indexOf(QLatin1Char('_')) + 1);
            g_language = tag.replace(QLatin1Char('_'), QLatin1Char('-'));
            return true;
        }
        delete program;
    }
    return false;
}

QString Language() {
    return g_language;
}

} // namespace Translation
