#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Handing documents and addresses to the desktop: the user manual, the
// maker's web site and the About window's links all go through OpenUrl.
namespace SupShell {

// Asks the desktop to open the URL with its default handler
// (QDesktopServices::openUrl). True when the desktop took it.
bool OpenUrl(const QUrl& url);

// Replaces the desktop for OpenUrl, so tests can see what would have been
// opened and decide the answer. An empty function restores the desktop.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// Opens a document with the desktop's default application for its type (for
// the manual: the default PDF viewer). True when that worked.
bool OpenWithPreview(const QString& document);

} // namespace SupShell

namespace Globals {

inline constexpr const char* ManualMissingText = "User manual was not found, it is missing.";
inline constexpr const char* ManualFailedText = "Unable to open the user manual.";

// Opens the user manual "help.pdf" of the resources folder, or tells the
// user why it cannot.
void DoHelp();
// The same with the resources folder given; empty text means there is none.
void DoHelp(const QString& resourcesFolder);

// Opens the maker's web site in the default web browser.
void OpenWebsite();
// The address OpenWebsite opens: "https://" and the site's bare host.
QUrl WebsiteUrl();

} // namespace Globals
