/*
 * Forwards addresses, and documents as absolute file URLs, to the desktop services in use.
 */
#include "platform/shell.h"

#include "platform/desktopservices.h"

#include <QFileInfo>

namespace SupShell {

bool OpenUrl(const QUrl& url) {
    return Desktop::Current().OpenUrl(url);
}

bool OpenWithPreview(const QString& document) {
    return OpenUrl(QUrl::fromLocalFile(QFileInfo(document).absoluteFilePath()));
}

} // namespace SupShell
