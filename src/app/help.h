#pragma once

// The web site and the desktop's opener, which the tray menu's Website
// command and the manual use too.
#include "about/version.h"
#include "platform/shell.h"

#include <QString>

// The tray menu's Help command: the user manual in the desktop's PDF viewer.
namespace Help {

inline constexpr const char* ManualMissingText = "User manual was not found, it is missing.";
inline constexpr const char* ManualFailedText = "Unable to open the user manual.";

// The notice when the desktop could not open the manual: the text above and
// where the file is, so the user can open it by hand.
QString ManualFailedNotice(const QString& manual);

// Opens the user manual "help.pdf" of the resources folder, or tells the
// user why it cannot.
void DoHelp();
// The same with the resources folder given; empty text means there is none.
void DoHelp(const QString& resourcesFolder);

} // namespace Help
