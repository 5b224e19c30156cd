// The language the program chooses at start: from LANGUAGE's list, then
// LC_ALL, LC_MESSAGES and LANG; English under the C locale; a region falling
// back to its language, Chinese finding the catalogue of its script and
// Portuguese outside Brazil Portugal's; and the toolkit's own dialogs in the
// same language as the program. Each case starts a program that chooses as
// the real one does, since the choice is read from the environment once.

#include "base/resources.h"
#include "support/support.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

struct Choice {
    QString loaded;
    QString language;
    QString preferences;
    QString cancel;
    QString manual;
};

// Runs the probe with only the given locale variables set.
Choice Probe(const QStringList& settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    for (const QString& setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(LANGUAGE_PROBE_EXE), {});
    EXPECT_TRUE(probe.waitForFinished(30000)) << settings.join(' ').toStdString();
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
    EXPECT_GE(lines.size(), 5) << settings.join(' ').toStdString();
    if (lines.size() < 5)
        return {};
    return {lines[0], lines[1], lines[2], lines[3], lines[4]};
}

// The languages the build has a catalogue for ("de", "pt_BR", ...).
QStringList Catalogues() {
    QStringList codes;
    const QStringList files =
        QDir(ResourcesFolder()).entryList({QStringLiteral("orvanti-dozel_*.qm")}, QDir::Files);
    for (QString file : files)
        codes << file.remove(QStringLiteral("orvanti-dozel_")).remove(QStringLiteral(".qm"));
    return codes;
}

QString Translated(const QString& catalogue, const char* context, const char* english,
                   const QString& folder) {
    QTranslator translator;
    if (!translator.load(catalogue, folder))
        return QLatin1String(english);
    const QString text = translator.translate(context, english);
    return text.isEmpty() ? QLatin1String(english) : text;
}

// "Preferences" in a language of the program's, and the toolkit's "Cancel"
// in it: the one the program carries, for a language Qt has no catalogue for
// or whose catalogue lacks it, else Qt's own ("Cancel" where neither has it).
QString ProgramText(const QString& code) {
    return Translated(QStringLiteral("orvanti-dozel_") + code, "OrvantiDozel", "Preferences",
                      ResourcesFolder());
}
QString ToolkitText(const QString& code) {
    const QString name = QStringLiteral("qtbase_") + code;
    const QString carried = Translated(name, "QPlatformTheme", "Cancel", ResourcesFolder());
    if (carried != QLatin1String("Cancel"))
        return carried;
    return Translated(name, "QPlatformTheme", "Cancel",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The manual Help opens: the language's own where the build renders one.
QString ManualFor(const QString& code) {
    const QString edition = QStringLiteral("help.%1.pdf").arg(code);
    const bool rendered = QFileInfo::exists(QStringLiteral(MANUAL_DIR "/manual.%1.md").arg(code));
    return QDir(ResourcesFolder()).filePath(rendered ? edition : QStringLiteral("help.pdf"));
}

void ExpectEnglish(const Choice& choice, const std::string& where) {
    EXPECT_EQ(choice.loaded, QStringLiteral("none")) << where;
    EXPECT_EQ(choice.language, QStringLiteral("en")) << where;
    EXPECT_EQ(choice.preferences, QStringLiteral("Preferences")) << where;
    EXPECT_EQ(choice.cancel, QStringLiteral("Cancel")) << where;
    EXPECT_EQ(choice.manual, QDir(ResourcesFolder()).filePath(QStringLiteral("help.pdf"))) << where;
}

void ExpectLanguage(const Choice& choice, const QString& code, const std::string& where) {
    EXPECT_EQ(choice.loaded, QStringLiteral("loaded")) << where;
    EXPECT_EQ(choice.language, QString(code).replace('_', '-')) << where;
    EXPECT_EQ(choice.preferences, ProgramText(code)) << where;
    EXPECT_EQ(choice.cancel, ToolkitText(code)) << where;
    EXPECT_EQ(choice.manual, ManualFor(code)) << where;
}

TEST(Language, EachCatalogueIsChosenByItsLocaleWithItsManualAndTheToolkitsTexts) {
    const QStringList codes = Catalogues();
    ASSERT_FALSE(codes.isEmpty()) << "no catalogue in " << ResourcesFolder().toStdString();
    for (const QString& code : codes) {
        // The catalogue was read: its "Preferences" is not the English one;
        // and the toolkit's texts have the language too.
        EXPECT_NE(ProgramText(code), QStringLiteral("Preferences")) << code.toStdString();
        EXPECT_NE(ToolkitText(code), QStringLiteral("Cancel"))
            << code.toStdString() << ": neither Qt nor translations/toolkit/ has the toolkit's "
            << "texts in it";
        const QString lang = QStringLiteral("LANG=%1.UTF-8").arg(code);
        ExpectLanguage(Probe({lang}), code, lang.toStdString());
    }
}

// The texts of the colour dialog the preferences open, as the probe started
// under the locale settings shows them.
QStringList ColourDialogTexts(const QString& settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(settings.section(QLatin1Char('='), 0, 0), settings.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(LANGUAGE_PROBE_EXE), {QStringLiteral("--colour-dialog")});
    EXPECT_TRUE(probe.waitForFinished(30000)) << settings.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The colour dialog shows its labels and buttons in the program's language:
// from Qt's catalogues, and from the program's own where Debian's Qt has
// none (Swedish, Portugal's Portuguese, Greek, Romanian, Slovenian,
// Lithuanian) or lacks some (Slovak). Only the names that every language
// writes as English does may stay.
TEST(Language, TheColourDialogSpeaksTheProgramsLanguage) {
    const QStringList english = ColourDialogTexts(QStringLiteral("LANG=C.UTF-8"));
    ASSERT_TRUE(english.contains(QStringLiteral("&Basic colors")) &&
                english.contains(QStringLiteral("Cancel")))
        << english.join(QStringLiteral(" | ")).toStdString();
    const QStringList alike = {QStringLiteral("&HTML:"), QStringLiteral("OK")};
    for (const char* code : {"sv", "pt_PT", "el", "ro", "sl", "lt", "sk", "de", "ja"}) {
        const QStringList shown = ColourDialogTexts(QStringLiteral("LANG=%1.UTF-8").arg(code));
        ASSERT_EQ(shown.size(), english.size())
            << code << ": " << shown.join(QStringLiteral(" | ")).toStdString();
        for (qsizetype i = 0; i < english.size(); ++i) {
            if (!alike.contains(english[i])) {
                EXPECT_NE(shown[i], english[i])
                    << code << " shows the English \"" << english[i].toStdString() << '"';
            }
        }
    }
}

// A language the toolkit has a catalogue for and the program none: listed
// first, it is passed over for the next, and the toolkit follows the
// program, not the list.
QString ToolkitOnlyLanguage() {
    const QStringList program = Catalogues();
    const QStringList toolkit =
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            .entryList({QStringLiteral("qtbase_*.qm")}, QDir::Files, QDir::Name);
    for (QString file : toolkit) {
        const QString code = file.remove(QStringLiteral("qtbase_")).remove(QStringLiteral(".qm"));
        if (code != QLatin1String("en") && !program.contains(code) &&
            !program.contains(code.section('_', 0, 0)) &&
            ToolkitText(code) != ToolkitText(QStringLiteral("de")))
            return code;
    }
    return {};
}

TEST(Language, ALanguageWithoutACatalogueIsPassedOverToolkitIncluded) {
    ASSERT_TRUE(Catalogues().contains(QStringLiteral("de")));
    const QString other = ToolkitOnlyLanguage();
    if (other.isEmpty())
        GTEST_SKIP() << "the toolkit has no catalogue for a language the program lacks";
    const QString list = QStringLiteral("LANGUAGE=%1:de").arg(other);
    const Choice choice = Probe({list, QStringLiteral("LANG=fr_FR.UTF-8")});
    ExpectLanguage(choice, QStringLiteral("de"), list.toStdString());
    EXPECT_NE(choice.cancel, ToolkitText(other)) << list.toStdString();
}

struct ListCase {
    const char* settings; // space-separated
    const char* chosen;   // nullptr: English
};

TEST(Language, ListsAndTheCLocale) {
    const ListCase cases[] = {
        // LANGUAGE's list in order, over LANG.
        {"LANGUAGE=fr:de LANG=de_DE.UTF-8", "fr"},
        {"LANGUAGE=de_AT:fr LANG=fr_FR.UTF-8", "de"},
        // English ends the search, wherever it stands in the list.
        {"LANGUAGE=en_GB:de LANG=de_DE.UTF-8", nullptr},
        // LC_ALL before LC_MESSAGES before LANG.
        {"LC_ALL=ja_JP.UTF-8 LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR.UTF-8", "ja"},
        {"LC_MESSAGES=ru_RU.UTF-8 LANG=fr_FR.UTF-8", "ru"},
        // A region falls back to its language.
        {"LANG=de_AT.UTF-8", "de"},
        {"LANG=fr_CA.UTF-8", "fr"},
        // A modifier after the codeset hides neither the language nor its region.
        {"LANG=ca_ES.UTF-8@valencia", "ca"},
        {"LANGUAGE=ca_ES@valencia:de LANG=de_DE.UTF-8", "ca"},
        // The C locale keeps English, whatever LANGUAGE says.
        {"LANGUAGE=de LANG=C", nullptr},
        {"LANGUAGE=de LANG=C.UTF-8", nullptr},
        {"LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8", nullptr},
        {"LANGUAGE=de", nullptr},
        {"", nullptr},
    };
    for (const ListCase& c : cases) {
        const QStringList settings = QString::fromLatin1(c.settings).split(' ', Qt::SkipEmptyParts);
        const Choice choice = Probe(settings);
        if (c.chosen)
            ExpectLanguage(choice, QLatin1String(c.chosen), c.settings);
        else
            ExpectEnglish(choice, c.settings);
    }
}

// Chinese goes by its script, which the region tells where the tag does
// not; Portuguese outside Brazil is Portugal's. A language never gets the
// catalogue of another script or spelling: where its own is missing the
// next language listed is chosen.
TEST(Language, RegionsAndScriptsFindTheirCatalogue) {
    const QStringList codes = Catalogues();
    for (const char* code : {"pt_BR", "pt_PT", "zh_CN", "zh_TW"})
        ASSERT_TRUE(codes.contains(QLatin1String(code))) << code;
    const ListCase cases[] = {
        {"LANG=zh_SG.UTF-8", "zh_CN"},
        {"LANG=zh_MY.UTF-8", "zh_CN"},
        {"LANG=zh_HK.UTF-8", "zh_TW"},
        {"LANG=zh_MO.UTF-8", "zh_TW"},
        {"LANGUAGE=zh:fr LANG=fr_FR.UTF-8", "zh_CN"},
        {"LANGUAGE=zh_Hant:fr LANG=fr_FR.UTF-8", "zh_TW"},
        {"LANGUAGE=zh_Hant_HK:fr LANG=fr_FR.UTF-8", "zh_TW"},
        {"LANGUAGE=zh_Hans:fr LANG=fr_FR.UTF-8", "zh_CN"},
        {"LANGUAGE=zh_Hans_HK:fr LANG=fr_FR.UTF-8", "zh_CN"},
        {"LANGUAGE=zh_Hant_CN:fr LANG=fr_FR.UTF-8", "zh_TW"},
        {"LANG=pt_BR.UTF-8", "pt_BR"},
        {"LANG=pt_PT.UTF-8", "pt_PT"},
        {"LANG=pt_AO.UTF-8", "pt_PT"},
        {"LANG=pt_MZ.UTF-8", "pt_PT"},
        {"LANG=pt_CV.UTF-8", "pt_PT"},
        {"LANGUAGE=pt:fr LANG=fr_FR.UTF-8", "pt_PT"},
        {"LANGUAGE=pt_AO:pt_BR LANG=pt_BR.UTF-8", "pt_PT"},
        {"LANGUAGE=pt_BR:pt_PT LANG=pt_PT.UTF-8", "pt_BR"},
    };
    for (const ListCase& c : cases) {
        const QStringList settings = QString::fromLatin1(c.settings).split(' ', Qt::SkipEmptyParts);
        ExpectLanguage(Probe(settings), QLatin1String(c.chosen), c.settings);
    }
}

} // namespace
