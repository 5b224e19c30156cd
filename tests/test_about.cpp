// The About window and the version text.

#include "about/aboutwindow.h"
#include "about/version.h"
#include "app/help.h"
#include "base/resources.h"
#include "buildinfo.h"
#include "support/fakedesktop.h"
#include "support/findcontrol.h"
#include "support/services.h"
#include "support/support.h"
#include "widgets/captions.h"
#include "widgets/controlbuilder.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// --- The version text -------------------------------------------------------

struct VersionCase {
    int major;
    int minor;
    const char* text;
};

class VersionText : public ::testing::TestWithParam<VersionCase> {};

// The minor number is zero-filled to two digits but never cut, so 3 and 7 give "3.07" while 3 and
// 100 give "3.100". The major number is never padded: 10 and 5 give "10.05".
TEST_P(VersionText, PadsTheMinorNumberToTwoDigits) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(Version::GetVersionStr(c.major, c.minor), QLatin1String(c.text));
}

INSTANTIATE_TEST_SUITE_P(Table, VersionText,
                         ::testing::Values(VersionCase{1, 0, "1.00"}, VersionCase{3, 7, "3.07"},
                                           VersionCase{3, 5, "3.05"}, VersionCase{3, 12, "3.12"},
                                           VersionCase{3, 100, "3.100"},
                                           VersionCase{10, 5, "10.05"}, VersionCase{0, 9, "0.09"}));

// --- The window -------------------------------------------------------------

// Records what the window hands to the desktop.
class AboutTest : public ::testing::Test {
protected:
    // Declared before services, so it exists when the lambda stores its address, and before
    // opened, which is a reference into it.
    FakeDesktop desktop;
    // Points the services' desktop at the fake one, so every link the window follows is recorded
    // in desktop.opened instead of reaching a real mail program or browser.
    ServicesScope services{[this](Services& set) {
        set.desktop = &desktop;
    }};
    // The addresses the window asked the desktop to open.
    QStringList& opened = desktop.opened;

    // A window shown without a modal loop, for poking at its controls.
    std::unique_ptr<AboutWindow> Shown() {
        // The unique_ptr owns the window. Waiting for exposure means that clicks, key presses and
        // grabs in the tests act on a window that is actually on screen.
        std::unique_ptr<AboutWindow> window(AboutWindow::Create());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Shows the window the way the menu does (the call returns at once) and
    // runs `whileUp` once it is on screen; `whileUp` must close it, and the
    // closed window goes. A stuck window is deleted after a while.
    static void WhileShown(const std::function<void(AboutWindow*)>& whileUp) {
        // The QPointer becomes null once the window is deleted, and that is how the loop below
        // sees it go.
        QPointer<AboutWindow> window = AboutWindow::ShowModal();
        ASSERT_TRUE(window);
        EXPECT_EQ(AboutWindow::Current(), window.data());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        whileUp(window);
        QElapsedTimer clock;
        clock.start();
        // Posted deferred deletions are delivered on every turn along with other events, so a
        // window removed by deleteLater disappears here. The loop ends as soon as the pointer is
        // null, or after ten seconds.
        while (window && clock.elapsed() < 10000) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // A window that is still alive is deleted, so later tests' modal, focus and top-level
        // checks do not see it.
        if (window) {
            ADD_FAILURE() << "the About window stayed open";
            delete window;
        }
        // Current must forget the window once it is gone, or the next ShowModal would find it.
        EXPECT_EQ(AboutWindow::Current(), nullptr);
    }
};

// Equal minimum, maximum and actual sizes make the window fixed. Each visible child, except Qt's
// internal qt_ parts, must lie inside the window's rect once mapped to window coordinates.
TEST_F(AboutTest, WindowProperties) {
    std::unique_ptr<AboutWindow> window(AboutWindow::Create());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("About"));
    // A fixed size, which holds every control (no control is cut off).
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isHidden() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect where(control->mapTo(window.get(), QPoint()), control->size());
        EXPECT_TRUE(window->rect().contains(where))
            << control->objectName().toStdString() << " is cut off";
    }
    // The title bar may offer the close box only.
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

// One row per control: its object name, the layout's point size before scaling, whether it is
// bold, whether it is drawn as a link (underlined and pure blue), and its expected tooltip.
struct ControlCase {
    const char* name;
    int points; // 0: the default size
    bool bold;
    bool link;
    const char* helpTag;
};

TEST_F(AboutTest, ControlsCarryTheirLettersLinksAndHelp) {
    const ControlCase controls[] = {
        {"stProgramName", 14, true, false, ""},
        {"stVersion", 12, false, false, ""},
        {"stCopyright", 12, false, false, ""},
        {"stEmail", 12, false, true, "Open default email application to compose an email"},
        {"stURL", 12, false, true, "Open default web browser and go to applications' website"},
        {"Canvas1", 0, false, false, ""},
        {"btnOk", 0, false, false, ""},
    };
    std::unique_ptr<AboutWindow> window(AboutWindow::Create());
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE names the failing control, and the ASSERT ends the whole test if any
        // control is missing.
        auto* control = window->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr);
        // The layout's sizes, scaled to this desktop's default font.
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(),
                         c.points ? ScaledPointSize(c.points) : QApplication::font().pointSizeF());
        EXPECT_EQ(control->font().bold(), c.bold);
        EXPECT_EQ(control->font().underline(), c.link);
        const QColor text = control->palette().color(QPalette::WindowText);
        // The text is pure blue exactly when the control is a link, so no other control may use
        // that colour.
        EXPECT_EQ(text == QColor(0, 0, 255), c.link);
        EXPECT_EQ(control->toolTip(), QLatin1String(c.helpTag));
        EXPECT_FALSE(control->isHidden());
        EXPECT_TRUE(control->isEnabled());
        // Labels show their text as plain text, so an address containing markup characters is
        // drawn just as it is typed.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
}

TEST_F(AboutTest, ShowsTheProgramAndTheMaker) {
    std::unique_ptr<AboutWindow> window(AboutWindow::Create());
    // A missing label gives an empty string, so the comparison fails instead of dereferencing
    // null.
    const auto text = [&](const char* name) {
        auto* label = Find<QLabel>(window.get(), name);
        return label ? label->text() : QString();
    };
    EXPECT_EQ(text("stProgramName"), QStringLiteral("Orvanti Dozel"));
    // "Version " plus the same formatted number that the VersionText table checks, built from the
    // build's major and minor numbers.
    EXPECT_EQ(text("stVersion"),
              QStringLiteral("Version ") +
                  Version::GetVersionStr(ORVANTI_VERSION_MAJOR, ORVANTI_VERSION_MINOR));
    // The build setting arrives as UTF-8 text, not as an escape sequence.
    EXPECT_EQ(text("stCopyright"), QString::fromUtf8(ORVANTI_COPYRIGHT));
    // A backslash here would mean an escape sequence was shown literally instead of being turned
    // into its character.
    EXPECT_FALSE(text("stCopyright").contains(QLatin1Char('\\')));
    EXPECT_EQ(text("stEmail"), QStringLiteral(ORVANTI_EMAIL));
    EXPECT_EQ(text("stURL"), QStringLiteral(ORVANTI_WEBSITE));
    EXPECT_EQ(Find<QPushButton>(window.get(), "btnOk")->text(), QStringLiteral("OK"));

    const QImage picture = Pictures::App48();
    ASSERT_FALSE(picture.isNull()) << "the build makes \"App 48.png\"";
    auto* canvas = Find<QLabel>(window.get(), "Canvas1");
    ASSERT_NE(canvas, nullptr);
    const QPixmap shown = canvas->pixmap();
    EXPECT_EQ(shown.size(), QSize(48, 48));
    // Both images are converted to ARGB32 first, so a difference in stored pixel format alone does
    // not fail the comparison.
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32),
              picture.convertToFormat(QImage::Format_ARGB32));
    // The picture takes no focus, so Tab passes over it.
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
}

TEST_F(AboutTest, TheCopyrightDefaultShowsTheCopyrightSign) {
    if (QString::fromUtf8(ORVANTI_COPYRIGHT) != QStringLiteral("Copyright \u00A9 2026 Orvanti"))
        GTEST_SKIP() << "this build sets its own copyright line";
    std::unique_ptr<AboutWindow> window(AboutWindow::Create());
    EXPECT_TRUE(Find<QLabel>(window.get(), "stCopyright")->text().contains(QChar(0x00A9)));
}

TEST_F(AboutTest, EmailLinkWritesToTheAddressTheLabelShowsNow) {
    auto window = Shown();
    auto* email = Find<QLabel>(window.get(), "stEmail");
    // The mail address is read from the label's current text when it is clicked: the changed text
    // is the address that opens.
    email->setText(QStringLiteral("someone.else@example.org"));
    QTest::mouseClick(email, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("mailto:someone.else@example.org")});
}

TEST_F(AboutTest, WebLinkOpensTheSiteWhateverTheLabelShows) {
    auto window = Shown();
    auto* url = Find<QLabel>(window.get(), "stURL");
    url->setText(QStringLiteral("elsewhere.example.org"));
    QTest::mouseClick(url, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://" ORVANTI_WEBSITE)});
}

// The links are reached with Tab from "OK" (where the window opens), drawn
// with a focus frame, opened with Return or Space, and a screen reader finds
// each as a link named by its address that it can press.
TEST_F(AboutTest, LinksAreReachedAndOpenedFromTheKeyboard) {
    auto window = Shown();
    // The window must be active for focus and key presses to reach it. Focus starts on OK.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(window.get(), "btnOk"));
    // Order matters here. The first Tab from OK must land on the mail link and the next on the web
    // link, and each link is opened by a different key.
    const struct {
        const char* link;
        Qt::Key key;
        QString opened;
    } cases[] = {
        {"stEmail", Qt::Key_Return, QStringLiteral("mailto:") + Version::SupportEmail()},
        {"stURL", Qt::Key_Space, QStringLiteral("https://" ORVANTI_WEBSITE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        auto* link = Find<QLabel>(window.get(), c.link);
        // The grabs before and after Tab must differ, which shows that a focus frame is actually
        // drawn.
        const QImage unfocused = link->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), link);
        EXPECT_NE(link->grab().toImage(), unfocused) << "no visible focus";
        // Cleared before each action, so each check sees only that action's address.
        opened.clear();
        QTest::keyClick(link, c.key);
        EXPECT_EQ(opened, QStringList{c.opened});

        // A screen reader must see the link role, the shown text as its name and the tooltip as
        // its description. Its press action must open the same address as the key did.
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(link);
        EXPECT_EQ(told->role(), QAccessible::Link);
        EXPECT_EQ(told->text(QAccessible::Name), link->text());
        EXPECT_EQ(told->text(QAccessible::Description), link->toolTip());
        opened.clear();
        told->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Waited for instead of checked at once, so an action that opens the address through the
        // event loop still passes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened == QStringList{c.opened}; }, 5000));
    }
}

TEST_F(AboutTest, ClicksElsewhereOpenNothing) {
    auto window = Shown();
    // Labels without links and the picture must ignore a click, and the window must stay up
    // afterwards.
    for (const char* name : {"stProgramName", "stVersion", "stCopyright", "Canvas1"})
        QTest::mouseClick(Find<QLabel>(window.get(), name), Qt::LeftButton);
    // Only the left button follows a link.
    QTest::mouseClick(Find<QLabel>(window.get(), "stEmail"), Qt::RightButton);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AboutTest, PointerBecomesAHandOverALinkOnly) {
    auto window = Shown();
    for (QLabel* link :
         {Find<QLabel>(window.get(), "stEmail"), Find<QLabel>(window.get(), "stURL")}) {
        SCOPED_TRACE(link->objectName().toStdString());
        const QFont font = link->font();
        const QPalette palette = link->palette();

        // A made-up enter event at (5, 5) inside the link, carrying its window and screen
        // positions, stands in for the pointer arriving. The Leave event stands in for it going.
        const QPointF inside(5, 5);
        QEnterEvent enter(inside, link->mapTo(window.get(), inside), link->mapToGlobal(inside));
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);

        // Hovering changes nothing else.
        EXPECT_EQ(link->font(), font);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), palette.color(QPalette::WindowText));
    }
    // Hovering over either link opens nothing.
    EXPECT_TRUE(opened.isEmpty());
}

// Each showing is modal, builds a fresh window, ignores Return and Escape
// (OK is neither the default nor the cancel button), and ends the same way by
// OK and by the close box.
TEST_F(AboutTest, EachShowingIsAFreshModalWindow) {
    // OK, then the close box, then OK again, so the third showing follows one ended by the close
    // box. Each closer gets its own WhileShown and so its own window.
    const std::function<void(AboutWindow*)> closers[] = {
        [](AboutWindow* w) { QTest::mouseClick(Find<QPushButton>(w, "btnOk"), Qt::LeftButton); },
        [](AboutWindow* w) { w->close(); }, // the close box
        [](AboutWindow* w) { QTest::mouseClick(Find<QPushButton>(w, "btnOk"), Qt::LeftButton); },
    };
    for (const auto& closeIt : closers) {
        WhileShown([&](AboutWindow* window) {
            EXPECT_TRUE(window->isModal());
            // Modal to no window in particular: the tray keeps answering.
            EXPECT_EQ(window->windowModality(), Qt::WindowModal);
            EXPECT_EQ(QApplication::activeModalWidget(), window);
            auto* ok = Find<QPushButton>(window, "btnOk");
            auto* email = Find<QLabel>(window, "stEmail");
            EXPECT_FALSE(ok->isDefault());
            EXPECT_FALSE(ok->autoDefault());
            // What the previous showing did to its window is gone.
            EXPECT_EQ(email->text(), QStringLiteral(ORVANTI_EMAIL));
            // Changed here so that the next showing proves it has a new window, whose text is the
            // build's address again.
            email->setText(QStringLiteral("changed@example.org"));

            // A second request while it is up opens no second window.
            AboutWindow::ShowModal();
            // The second request returns while the first window stays Current.
            EXPECT_EQ(AboutWindow::Current(), window);

            // With focus on OK, Return or Enter would press it if it were a default button. None
            // of the three keys may close the window or replace it.
            ok->setFocus();
            QTest::keyClick(window, Qt::Key_Return);
            QTest::keyClick(window, Qt::Key_Enter);
            QTest::keyClick(window, Qt::Key_Escape);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(AboutWindow::Current(), window);

            closeIt(window);
        });
    }
    // No showing or key press may open any address.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutTest, CentredOverTheFrontWindow) {
    // A visible, active window at a known frame. The About window's frame centre must fall within
    // 2 pixels, by Manhattan distance, of this window's frame centre.
    QWidget front;
    front.setWindowTitle(QStringLiteral("front"));
    front.setGeometry(40, 50, 600, 420);
    front.show();
    front.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&front));

    QPoint centre;
    WhileShown([&](AboutWindow* window) {
        centre = window->frameGeometry().center();
        window->close();
    });
    const QPoint expected = front.frameGeometry().center();
    EXPECT_LE((centre - expected).manhattanLength(), 2)
        << centre.x() << "," << centre.y() << " vs " << expected.x() << "," << expected.y();
}

TEST_F(AboutTest, CentredOnTheScreenWithoutAWindow) {
    // Any visible top-level window would change where the About window is centred, so none may be
    // open. The expected centre is that of the primary screen's available area, which leaves out
    // panels and docks.
    for (QWidget* w : QApplication::topLevelWidgets())
        ASSERT_FALSE(w->isVisible()) << w->metaObject()->className();
    QPoint centre;
    WhileShown([&](AboutWindow* window) {
        centre = window->frameGeometry().center();
        window->close();
    });
    const QPoint expected = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((centre - expected).manhattanLength(), 2)
        << centre.x() << "," << centre.y() << " vs " << expected.x() << "," << expected.y();
}

} // namespace
