// Takes the manual's pictures of the program itself: the preferences window
// on each of its two pages, as the first start shows it, and the tray item
// with its title and its open menu, drawn from the program's own pieces.
//
//   makescreens <output folder> [language] [--texts <file>]
//
// Writes "Preferences Work.png", "Preferences Break.png" and "Tray.png",
// showing the program in the language whose catalogue is named ("de" for
// orvanti-dozel_de.qm), English without one. With --texts it also writes
// every text the pictures draw, one a line: the picture's file name, a tab
// and the text as drawn.
// Runs without a display, on settings of its own in a temporary folder; with
// "-platform xcb" it draws on the X server of $DISPLAY instead
// (bench/prefs-screenshot.sh).
// Fails, naming them, when the pictures would draw characters that no
// installed font has (they would show as empty boxes).

#include "app/app.h"
#include "app/cycle.h"
#include "app/menuitem.h"
#include "app/statusicon.h"
#include "app/title.h"
#include "base/resources.h"
#include "base/translation.h"
#include "settings/preferenceswindow.h"
#include "settings/prefkeys.h"
#include "widgets/controlbuilder.h"
#include "widgets/tabpanel.h"

#include "glyphcheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

int Fail(const QString& text) {
    std::fprintf(stderr, "makescreens: %s\n", qPrintable(text));
    return 1;
}

// The texts the pictures draw: each goes through the glyph check and is
// kept, for --texts, with the picture it is drawn in.
struct DrawnTexts {
    GlyphCheck check;
    QStringList lines;

    void Add(const QString& text, const QFont& font, const QString& place) {
        check.CheckText(text, font, place);
        lines << place + QLatin1Char('\t') + text;
    }
    // Every text a widget draws, its style's included, in the font it is
    // drawn in.
    void AddWidget(QWidget& widget, const QString& place) {
        TextRecorder recorder(widget.size());
        widget.render(&recorder);
        for (const TextRecorder::Text& text : recorder.texts)
            Add(text.text, text.font, place);
    }
};

// A strip of a desktop panel with the tray item at its right: the work icon
// and, beside it, its title; the item's menu open below it, with the
// captions the program gives its own menu (Tr(), as the menu's entries do),
// drawn by the same kind of menu: an "&" in a caption marks an access key
// and is not drawn, as in the program. Its texts go to `drawn`.
QImage TrayPicture(DrawnTexts& drawn) {
    QMenu menu;
    for (const MenuRow& row : App::MenuRows()) {
        if (row.caption)
            menu.addAction(Tr(row.caption));
        else
            menu.addSeparator();
    }
    menu.adjustSize();
    const QPixmap menuPicture = menu.grab();
    drawn.AddWidget(menu, QStringLiteral("Tray.png"));

    const QImage icon = StatusIcon::For({Cycle::ModeWork, true, 3540}, false).pixmap(16).toImage();
    const QString title = Title::MenuTitle({Cycle::ModeWork, true, 3540});
    QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const int panelHeight = 28;
    const int itemWidth = 6 + icon.width() + 6 + metrics.horizontalAdvance(title) + 8;
    const int width = std::max(menuPicture.width() + 120, itemWidth + 160);
    const int height = panelHeight + 2 + menuPicture.height() + 8;

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QApplication::palette().color(QPalette::Window));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, width, panelHeight, QColor(0x3A, 0x3D, 0x42));
    // The clock that panels show at the right end, for orientation.
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    p.setFont(font);
    const QString clock = QStringLiteral("10:41");
    const int clockWidth = metrics.horizontalAdvance(clock) + 12;
    p.drawText(QRect(width - clockWidth, 0, clockWidth, panelHeight), Qt::AlignCenter, clock);
    // The item, highlighted while its menu is open.
    const int itemLeft = width - clockWidth - itemWidth - 8;
    p.fillRect(itemLeft, 2, itemWidth, panelHeight - 4, QColor(0x5A, 0x5F, 0x66));
    p.drawImage(itemLeft + 6, (panelHeight - icon.height()) / 2, icon);
    p.drawText(QRect(itemLeft + 12 + icon.width(), 0, itemWidth, panelHeight),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    drawn.Add(clock, font, QStringLiteral("Tray.png"));
    drawn.Add(title, font, QStringLiteral("Tray.png"));
    // The menu below the item, with a thin frame.
    const int menuLeft = std::min(itemLeft, width - menuPicture.width() - 4);
    p.drawPixmap(menuLeft, panelHeight + 2, menuPicture);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    p.drawRect(menuLeft, panelHeight + 2, menuPicture.width() - 1, menuPicture.height() - 1);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    // No display is needed, and the program's settings are left alone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return Fail(QStringLiteral("no temporary folder"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        QDir().mkpath(home.path() + QStringLiteral("/runtime"));
        QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/runtime")));
    }
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString textsFile;
    if (const qsizetype at = args.indexOf(QStringLiteral("--texts")); at >= 0) {
        textsFile = args.value(at + 1);
        args.remove(at, std::min<qsizetype>(2, args.size() - at));
    }
    if (args.size() != 1 && args.size() != 2)
        return Fail(
            QStringLiteral("usage: makescreens <output folder> [language] [--texts <file>]"));
    const QString out = args[0];
    QDir().mkpath(out);
    // The pictures of a manual in another language show the program in it.
    QTranslator catalogue;
    const QString language = args.value(1, QStringLiteral("en"));
    if (args.size() == 2) {
        const QString name = QStringLiteral("orvanti-dozel_") + language + QStringLiteral(".qm");
        if (!catalogue.load(QDir(ResourcesFolder()).filePath(name)))
            return Fail(QStringLiteral("no catalogue %1 in %2").arg(name, ResourcesFolder()));
        QCoreApplication::installTranslator(&catalogue);
    }

    // The window as the first start shows it.
    PrefKeys::WriteFirstRunDefaults();
    PreferencesWindow* window = PreferencesWindow::Instance();
    window->LoadEverything();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return Fail(QStringLiteral("the preferences window never became active"));
    const struct {
        int page;
        const char* file;
    } pages[] = {{0, "Preferences Work.png"}, {1, "Preferences Break.png"}};
    DrawnTexts drawn;
    QList<std::pair<QString, QImage>> pictures;
    for (const auto& page : pages) {
        window->findChild<TabPanel*>(QStringLiteral("TabPanel1"))->SetValue(page.page);
        QCoreApplication::processEvents();
        pictures.append({QLatin1String(page.file), window->grab().toImage()});
        drawn.AddWidget(*window, QLatin1String(page.file));
    }
    delete window;
    pictures.append({QStringLiteral("Tray.png"), TrayPicture(drawn)});

    // Nothing is written when a picture would show boxes: the build stops
    // here rather than at its next run.
    if (!drawn.check.IsClean())
        return Fail(QStringLiteral("the %1 manual's pictures have characters that no installed "
                                   "font draws; they would come out as empty boxes:\n  %2\n"
                                   "Install a font for them (Debian: fonts-wqy-microhei draws "
                                   "Chinese and Japanese).")
                        .arg(language, drawn.check.Report().join(QStringLiteral("\n  "))));
    for (const auto& [file, picture] : pictures) {
        const QString path = out + QLatin1Char('/') + file;
        if (!picture.save(path, "PNG"))
            return Fail(QStringLiteral("cannot write %1").arg(path));
    }
    if (!textsFile.isEmpty()) {
        QSaveFile texts(textsFile);
        if (!texts.open(QIODevice::WriteOnly) ||
            texts.write(drawn.lines.join(QLatin1Char('\n')).toUtf8() + '\n') < 0 || !texts.commit())
            return Fail(QStringLiteral("cannot write %1").arg(textsFile));
    }
    return 0;
}
