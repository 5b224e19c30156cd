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
    const QString folder = ResourcesFolder();
    if (languages.isEmpty() || folder.isEmpty())
        return false;

    for (const QString& language : languages) {
        // "de_AT" finds orvanti-dozel_de_AT.qm, else orvanti-dozel_de.qm. A
        // region never borrows another region's catalogue: "pt_PT" does not
        // get Brazilian texts, nor "zh_TW" (Traditional script) Simplified
        // Chinese ones; the next language of the list is tried instead.
        auto* program = new QTranslator(QCoreApplication::instance());
        if (!program->load(QStringLiteral("orvanti-dozel_") + language, folder)) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        QString chosen = QFileInfo(program->filePath()).completeBaseName();
        chosen.remove(0, chosen.indexOf(QLatin1Char('_')) + 1);
        g_language = QString(chosen).replace(QLatin1Char('_'), QLatin1Char('-'));

        // The toolkit's own texts (the colour picker's buttons and labels)
        // in the language the program shows, never in one the program has
        // no texts for: with LANGUAGE=cs:de and no Czech catalogue both are
        // German. Where the toolkit lacks the language they stay English.
        auto* toolkit = new QTranslator(QCoreApplication::instance());
        if (toolkit->load(QStringLiteral("qtbase_") + chosen,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(toolkit);
        else
            delete toolkit;
        return true;
    }
    return false;
}

QString Language() {
    return g_language;
}

} // namespace Translation
