#include "app/help.h"

#include "base/resources.h"
#include "base/translation.h"
#include "notices/services.h"

#include <QDir>
#include <QFileInfo>

namespace Help {

QString ManualFailedNotice(const QString& manual) {
    // Translated whole, then the path put in: a sentence joined to another
    // would match no catalogue entry.
    return Tr(ManualFailedPathText).arg(QDir::toNativeSeparators(manual));
}

QString ManualFile(const QString& resourcesFolder, const QString& language) {
    const QDir folder(resourcesFolder);
    QStringList names;
    // The editions are named as the catalogues are, and found as they are:
    // "zh-HK" reads the Traditional Chinese edition, "de-AT" the German one.
    if (!language.isEmpty() && !language.startsWith(QLatin1String("en"))) {
        for (const QString& name : Translation::CatalogueNames(language))
            names << QStringLiteral("help.%1.pdf").arg(name);
    }
    names << QStringLiteral("help.pdf");
    for (const QString& name : names) {
        if (QFileInfo(folder.filePath(name)).isFile())
            return folder.filePath(name);
    }
    return QString();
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
    const QString manual = ManualFile(resourcesFolder, Translation::Language());
    if (manual.isEmpty()) {
        Notices::NotifyBox(QLatin1String(ManualMissingText));
        return;
    }
    // Without a desktop opener (no xdg-open, no PDF application) the user
    // can still read the manual, given where it is.
    if (!SupShell::OpenWithPreview(manual))
        Notices::NotifyBox(ManualFailedNotice(QFileInfo(manual).absoluteFilePath()));
}

} // namespace Help
