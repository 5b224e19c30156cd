#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {
SupShell::UrlOpener& Opener() {
    static SupShell::UrlOpener opener;
    return opener;
}
} // namespace

namespace SupShell {

bool OpenUrl(const QUrl& url) {
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

void SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

const UrlOpener& CurrentUrlOpener() {
    return Opener();
}

bool OpenWithPreview(const QString& document) {
    return OpenUrl(QUrl::fromLocalFile(QFileInfo(document).absoluteFilePath()));
}

} // namespace SupShell
