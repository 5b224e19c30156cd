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
// The opener in use (empty: the desktop).
const UrlOpener& CurrentUrlOpener();

// Opens a document with the desktop's default application for its type (for
// the manual: the default PDF viewer). True when that worked.
bool OpenWithPreview(const QString& document);

} // namespace SupShell
