#include "app/help.h"

#include "base/resources.h"
#include "base/translation.h"
#include "notices/services.h"

#include <QDir>
#include <QFileInfo>

namespace Help {

QString ManualFailedNotice(const QString& manual) {
    return QLatin1String(ManualFailedText) +
           QStringLiteral(" It is the file \"%1\": open it with a PDF viewer.")
               .arg(QDir::toNativeSeparators(manual));
}

void DoHelp() {
    DoHelp(ResourcesFolder());
}

void DoHelp(const QString& resourcesFolder) {
    // No resources folder means the way to the manual is broken, which is
    // told apart from a folder that merely lacks the manual.
    if (resourcesFolder.isEmpty() || !QFileInfo(resourcesFolder).isDir()) {
        Notices::NotifyBox(QLatin1String(ManualFailedText));
        return;
    }
    // The manual in the language the program shows, where it has an edition.
    QString manual =
        QDir(resourcesFolder).filePath(QStringLiteral("help.%1.pdf").arg(Translation::Language()));
    if (!QFileInfo(manual).isFile())
        manual = QDir(resourcesFolder).filePath(QStringLiteral("help.pdf"));
    if (!QFileInfo(manual).isFile()) {
        Notices::NotifyBox(QLatin1String(ManualMissingText));
        return;
    }
    // Without a desktop opener (no xdg-open, no PDF application) the user
    // can still read the manual, given where it is.
    if (!SupShell::OpenWithPreview(manual))
        Notices::NotifyBox(ManualFailedNotice(QFileInfo(manual).absoluteFilePath()));
}

} // namespace Help
