#pragma once

// The web site and the desktop's opener, which the tray menu's Website
// command and the manual use too.
#include "about/version.h"
#include "platform/shell.h"

#include <QString>
#include <QtGlobal>

// The tray menu's Help command: the user manual in the desktop's PDF viewer.
namespace Help {

inline constexpr const char* ManualMissingText =
    QT_TRANSLATE_NOOP("OrvantiDozel", "User manual was not found, it is missing.");
inline constexpr const char* ManualFailedText =
    QT_TRANSLATE_NOOP("OrvantiDozel", "Unable to open the user manual.");
// The same when the manual is there but the desktop could not open it: %1 is
// where the file is, so the user can open it by hand.
inline constexpr const char* ManualFailedPathText =
    //: %1 is the full path of the manual's PDF file. Begin with exactly the
    //: words of "Unable to open the user manual.", the notice this one extends.
    QT_TRANSLATE_NOOP("OrvantiDozel", "Unable to open the user manual. It is the file \"%1\": "
                                      "open it with a PDF viewer.");

// The notice when the desktop could not open the manual, in the user's
// language.
QString ManualFailedNotice(const QString& manual);

// The manual for a language (a BCP 47 tag as Translation::Language() gives
// it): help.<catalogue>.pdf for the first of Translation::CatalogueNames()
// the build rendered ("help.pt_BR.pdf" for "pt-BR", "help.zh_TW.pdf" for
// "zh-HK"), else the English help.pdf; empty text when neither is there.
QString ManualFile(const QString& resourcesFolder, const QString& language);

// Opens the user manual "help.pdf" of the resources folder, or tells the
// user why it cannot.
void DoHelp();
// The same with the resources folder given; empty text means there is none.
void DoHelp(const QString& resourcesFolder);

} // namespace Help
