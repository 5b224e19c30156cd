// Starts as the program does, choosing its language from the environment,
// and writes what it chose, one line each: whether a catalogue of the
// program's was installed, the language, "Preferences" and the toolkit's
// "Cancel" as shown, and the manual the Help command would open.
//
// With --colour-dialog it writes instead the texts of the colour dialog the
// preferences open (its labels and buttons as shown, "&" and all), one a
// line.

#include "app/help.h"
#include "base/resources.h"
#include "base/translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QTextStream>

#include <cstring>

namespace {

int ColourDialogTexts(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Translation::Load();
    QColorDialog dialog(Qt::red);
    dialog.show();
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
            out << label->text() << '\n';
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget);
                 button && !button->text().isEmpty())
            out << button->text() << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--colour-dialog") == 0)
        return ColourDialogTexts(argc, argv);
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
