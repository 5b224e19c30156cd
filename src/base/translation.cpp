#include "base/translation.h"

#include "base/resources.h"

#include <QCoreApplication>
#include <QDir>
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

// The parts of a language tag: "zh-Hant-HK" is "zh", "Hant" and "HK".
struct Tag {
    QString language;
    QString script;
    QString region;
};

Tag Parse(const QString& tag) {
    const QStringList parts =
        QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    Tag parsed{parts.value(0).toLower(), {}, {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.size() == 4 && parsed.script.isEmpty() && parsed.region.isEmpty())
            parsed.script = part.left(1).toUpper() + part.mid(1).toLower();
        else if ((part.size() == 2 || part.size() == 3) && parsed.region.isEmpty())
            parsed.region = part.toUpper();
    }
    return parsed;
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

QStringList CatalogueNames(const QString& tag) {
    const Tag parsed = Parse(tag);
    if (parsed.language.isEmpty())
        return {};
    // Chinese is written in two scripts, and the region tells which where
    // the tag does not: Traditional in Taiwan, Hong Kong and Macau,
    // Simplified in mainland China, Singapore and Malaysia.
    if (parsed.language == QLatin1String("zh")) {
        const bool traditional =
            parsed.script == QLatin1String("Hant") ||
            (parsed.script.isEmpty() &&
             (parsed.region == QLatin1String("TW") || parsed.region == QLatin1String("HK") ||
              parsed.region == QLatin1String("MO")));
        return {traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN")};
    }
    // Brazil spells Portuguese its own way; every other country that speaks
    // it (Angola, Mozambique, Cape Verde ...) writes as Portugal does.
    if (parsed.language == QLatin1String("pt"))
        return {parsed.region == QLatin1String("BR") ? QStringLiteral("pt_BR")
                                                     : QStringLiteral("pt_PT")};
    // Otherwise the region's own catalogue, then the language's.
    QStringList names;
    if (!parsed.region.isEmpty())
        names << parsed.language + QLatin1Char('_') + parsed.region;
    names << parsed.language;
    return names;
}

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
        // "de_AT" finds orvanti-dozel_de_AT.qm, else orvanti-dozel_de.qm;
        // "zh_HK" finds the Traditional Chinese catalogue, "pt_AO" Portugal's.
        // Where none of a language's names has a catalogue, the next
        // language of the list is tried.
        QString chosen;
        for (const QString& name : CatalogueNames(language)) {
            if (QFileInfo::exists(
                    QDir(folder).filePath(QStringLiteral("orvanti-dozel_%1.qm").arg(name)))) {
                chosen = name;
                break;
            }
        }
        if (chosen.isEmpty())
            continue;
        auto* program = new QTranslator(QCoreApplication::instance());
        if (!program->load(
                QDir(folder).filePath(QStringLiteral("orvanti-dozel_%1.qm").arg(chosen)))) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        g_language = QString(chosen).replace(QLatin1Char('_'), QLatin1Char('-'));

        // The toolkit's own texts (the colour picker's buttons and labels)
        // in the language the program shows, never in one the program has
        // no texts for: with LANGUAGE=cs:de and no Czech catalogue both are
        // German. The program's folder may carry those texts (qtbase_sv.qm)
        // where the toolkit lacks the language or some of the texts the
        // program shows (Slovak's has no "Cancel" in the colour dialog);
        // installed last, it is read first, the toolkit's for the rest.
        // Where neither has the language they stay English.
        const QString toolkitName = QStringLiteral("qtbase_") + chosen;
        for (const QString& place : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), folder}) {
            auto* toolkit = new QTranslator(QCoreApplication::instance());
            if (toolkit->load(toolkitName, place))
                QCoreApplication::installTranslator(toolkit);
            else
                delete toolkit;
        }
        return true;
    }
    return false;
}

QString Language() {
    return g_language;
}

} // namespace Translation
