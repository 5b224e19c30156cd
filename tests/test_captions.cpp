// Every one-line caption of the program's windows can be read whole: none
// is wider than its box at the desktop's font resolution.

#include "about/aboutwindow.h"
#include "settings/mainwindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

void ExpectCaptionsFit(QWidget* window) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, label->width())
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
    }
}

TEST(Captions, PreferencesWindow) {
    ExpectCaptionsFit(MainWindow::Instance());
    delete MainWindow::Instance();
}

TEST(Captions, AboutWindow) {
    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    ExpectCaptionsFit(about.get());
}

} // namespace
