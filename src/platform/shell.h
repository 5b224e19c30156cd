#pragma once

#include <QString>
#include <QUrl>

// Handing documents and addresses to the desktop: the user manual, the
// maker's web site and the About window's links all go through OpenUrl.
namespace SupShell {

// Asks the desktop to open the URL with its default handler (through the
// desktop services in use). True when the desktop took it.
bool OpenUrl(const QUrl& url);

// Opens a document with the desktop's default application for its type (for
// the manual: the default PDF viewer). True when that worked.
bool OpenWithPreview(const QString& document);

} // namespace SupShell
