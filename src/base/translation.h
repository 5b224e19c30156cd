#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The program's texts are written in English in the code and shown in the
// user's language. Every text belongs to one translation context, so the
// catalogues under translations/ do not depend on where a text sits in the
// code. Texts are translated where they are shown; what is stored (the
// settings file, command names) stays English.

// Marks a text in a table for translation without translating it there. The
// catalogues are made by lupdate, which does not see through this macro:
// write QT_TRANSLATE_NOOP("OrvantiDozel", "...") itself where a text is
// written, or the text reaches no catalogue (test_translations says which).
#define TR_NOOP(english) QT_TRANSLATE_NOOP("OrvantiDozel", english)

// The text in the user's language; the English text itself when the
// catalogue has none for it (and always under an English or C locale).
QString Tr(const char* english);
// The same for a text that arrives as a string.
QString Tr(const QString& english);

namespace Translation {

// Installs the program's catalogue for the user's language (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as QLocale::uiLanguages() gives them), found
// in the resources folder, and the toolkit's own catalogue for its standard
// dialogs in the same language (Qt's, else the resources folder's
// qtbase_<language>.qm for a language Qt has none for). Under the C locale
// nothing is installed,
// whatever LANGUAGE says.
// Returns true when a catalogue of the program's was installed.
bool Load();

// The names of the catalogues that serve one of the user's languages, in the
// order to try them ("de_AT", then "de"). The tag may be written with "-" or
// "_" ("zh-Hant-HK", "pt_AO"). Chinese goes by its script: Traditional
// ("zh_Hant", Hong Kong, Macau, Taiwan) is "zh_TW", every other Chinese is
// "zh_CN". Portuguese outside Brazil is "pt_PT". A language never gets the
// catalogue of another script or spelling: Hong Kong is never given
// Simplified Chinese, nor Angola Brazilian Portuguese. The manual's editions
// are chosen by the same names.
QStringList CatalogueNames(const QString& tag);

// The language the program's texts are shown in, as a BCP 47 tag ("de",
// "pt-BR"; "en" when no catalogue is installed): the language in which to
// speak a translated message.
QString Language();

} // namespace Translation
