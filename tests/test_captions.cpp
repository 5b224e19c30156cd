// Every one-line caption of the program's windows can be read whole: none
// is wider than its box at the desktop's font resolution. And every window
// takes its letters from one rule: the sizes of the layout are those of a
// desktop whose system font is 13 points, scaled to this desktop's.

#include "about/aboutwindow.h"
#include "notify/controlbuilder.h"
#include "notify/notifywindows.h"
#include "settings/mainwindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

void ExpectCaptionsFit(QWidget* window) {
    int checked = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        ++checked;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, label->width())
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
    }
    EXPECT_GT(checked, 0) << "no one-line caption looked at";
}

// The application's font for the length of a test.
class DefaultFont {
public:
    explicit DefaultFont(qreal points) : m_saved(QApplication::font()) {
        QFont font = m_saved;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~DefaultFont() { QApplication::setFont(m_saved); }

private:
    QFont m_saved;
};

// At the usual default sizes and at a large one.
class Captions : public ::testing::TestWithParam<qreal> {
protected:
    DefaultFont font{GetParam()};
};

TEST_P(Captions, PreferencesWindow) {
    ExpectCaptionsFit(MainWindow::Instance());
    delete MainWindow::Instance();
}

TEST_P(Captions, AboutWindow) {
    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    ExpectCaptionsFit(about.get());
}

TEST_P(Captions, MessageWindow) {
    MsgWindow* window = MsgWindow::Instance();
    ExpectCaptionsFit(window);
    window->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(DefaultSizes, Captions, ::testing::Values(9.0, 11.0, 16.0));

struct SizeCase {
    qreal defaultPoints;
    int specified;
    qreal shown;
};

TEST(FontRule, ScalesTheLayoutsSizesToTheDefaultFont) {
    const SizeCase cases[] = {
        {13, 11, 11},  {13, 14, 14}, {9, 11, 7.5},  {9, 14, 9.5}, {9, 12, 8.5},   {9, 10, 7},
        {10, 11, 8.5}, {10, 12, 9},  {11, 11, 9.5}, {6, 11, 7},   {16, 14, 17.0}, {8, 13, 8},
    };
    for (const SizeCase& c : cases) {
        DefaultFont font(c.defaultPoints);
        EXPECT_DOUBLE_EQ(ScaledPointSize(c.specified), c.shown)
            << c.specified << " points at a default of " << c.defaultPoints;
    }
}

// The smaller captions stay smaller than the body text, in all three kinds
// of window: the rule reaches them all.
TEST(FontRule, EveryKindOfWindowFollowsIt) {
    DefaultFont font(10);
    MainWindow* prefs = MainWindow::Instance();
    EXPECT_DOUBLE_EQ(prefs->btnPlayWork()->font().pointSizeF(), 8.5);
    EXPECT_DOUBLE_EQ(prefs->cbWorkSound()->font().pointSizeF(), 10);
    EXPECT_LT(prefs->stWorkVol()->font().pointSizeF(), prefs->cbWorkSound()->font().pointSizeF());
    delete prefs;

    std::unique_ptr<AboutWindow> about(AboutWindow::Create());
    EXPECT_DOUBLE_EQ(about->stVersion()->font().pointSizeF(), 9);
    EXPECT_DOUBLE_EQ(about->stProgramName()->font().pointSizeF(), 11);
    EXPECT_DOUBLE_EQ(about->btnOk()->font().pointSizeF(), 10);

    MsgWindow* message = MsgWindow::Instance();
    EXPECT_DOUBLE_EQ(message->stMsg()->font().pointSizeF(), 10);
    EXPECT_TRUE(message->StaticText1()->font().bold());
    message->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
