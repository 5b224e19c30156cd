#include "app/help.h"

#include "about/version.h"
#include "app/resources.h"
#include "notify/services.h"

#include <QDesktopServices>
#include <QDir>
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

bool OpenWithPreview(const QString& document) {
    return OpenUrl(QUrl::fromLocalFile(QFileInfo(document).absoluteFilePath()));
}

} // namespace SupShell

namespace Globals {

void DoHelp() {
    DoHelp(ResourcesFolder());
}

void DoHelp(const QString& resourcesFolder) {
    // No resources folder means the way to the manual is broken, which is
    // told apart from a folder that merely lacks the manual.
    if (resourcesFolder.isEmpty() || !QFileInfo(resourcesFolder).isDir()) {
        NotifyBox(QLatin1String(ManualFailedText));
        return;
    }
    const QString manual = QDir(resourcesFolder).filePath(QStringLiteral("help.pdf"));
    if (!QFileInfo(manual).isFile()) {
        NotifyBox(QLatin1String(ManualMissingText));
        return;
    }
    if (!SupShell::OpenWithPreview(manual))
        NotifyBox(QLatin1String(ManualFailedText));
}

QUrl WebsiteUrl() {
    return QUrl(QStringLiteral("https://") + WebsiteHost());
}

void OpenWebsite() {
    // The browser reports nothing back; neither does the command.
    SupShell::OpenUrl(WebsiteUrl());
}

} // namespace Globals
