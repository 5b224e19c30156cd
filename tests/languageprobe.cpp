// Starts as the program does, choosing its language from the environment,
// and writes what it chose, one line each: whether a catalogue of the
// program's was installed, the language, "Preferences" and the toolkit's
// "Cancel" as shown, and the manual the Help command would open.

#include "app/help.h"
#include "base/resources.h"
#include "base/translation.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool loaded = Translation::Load();
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    out << (loaded ? "loaded" : "none") << '\n'
        << Translation::Language() << '\n'
        << Tr("Preferences") << '\n'
        << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\n'
        << Help::ManualFile(ResourcesFolder(), Translation::Language()) << '\n';
    return 0;
}
