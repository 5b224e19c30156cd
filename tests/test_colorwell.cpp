// The colour well: its text form, its opening, mouse handling, dropped text
// and how it is drawn (offscreen).

#include "base/colourtext.h"
#include "support/fakedesktop.h"
#include "support/services.h"
#include "widgets/smartcolorwell.h"

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// ---------------------------------------------------------------------------
// The text form

struct ReadCase {
    const char* text;
    int red, green, blue;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ColourTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ColourTextRead, ReadsTheColour) {
    const ReadCase& c = GetParam();
    const QColor colour = ColourText::Read(QString::fromUtf8(c.text));
    EXPECT_EQ(colour, QColor(c.red, c.green, c.blue)) << c.text;
    EXPECT_EQ(colour.alpha(), 255) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ColourTextRead,
    ::testing::Values(ReadCase{"#81EEFF", 129, 238, 255}, ReadCase{"81EEFF", 129, 238, 255},
                      ReadCase{"#81eeff", 129, 238, 255}, ReadCase{"#32C23C", 50, 194, 60},
                      ReadCase{"#000000", 0, 0, 0}, ReadCase{"#FFFFFF", 255, 255, 255},
                      // fewer digits read as a smaller number
                      ReadCase{"#FF", 0, 0, 255}, ReadCase{"#1234", 0, 0x12, 0x34},
                      // the first "#" goes wherever it stands
                      ReadCase{"ab#12", 0, 0xAB, 0x12}, ReadCase{"#12#34", 0, 0, 0x12},
                      // reading stops at the first other character
                      ReadCase{"#81EEFFZ", 129, 238, 255}, ReadCase{"#12 34", 0, 0, 0x12},
                      // nothing readable at the start gives black
                      ReadCase{"#GG", 0, 0, 0}, ReadCase{"#xyz", 0, 0, 0}, ReadCase{"", 0, 0, 0},
                      ReadCase{"#", 0, 0, 0}, ReadCase{" #FF", 0, 0, 0}, ReadCase{"-12", 0, 0, 0},
                      // more than six digits: only the first six count
                      ReadCase{"#81EEFF00", 129, 238, 255}, ReadCase{"1234567", 0x12, 0x34, 0x56},
                      ReadCase{"#FFFFFFFFFFFFFFFFFFFF", 255, 255, 255}));

struct WriteCase {
    int red, green, blue;
    const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.text;
}

class ColourTextWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ColourTextWrite, WritesAndReadsBack) {
    const WriteCase& c = GetParam();
    const QColor colour(c.red, c.green, c.blue);
    EXPECT_EQ(ColourText::Write(colour), QLatin1String(c.text));
    EXPECT_EQ(ColourText::Read(QLatin1String(c.text)), colour);

    SmartColorWell well;
    well.setColor(colour);
    EXPECT_EQ(well.getColorAsHexString(), QLatin1String(c.text));
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourTextWrite,
                         ::testing::Values(WriteCase{1, 2, 3, "#010203"},
                                           WriteCase{0, 0, 0, "#000000"},
                                           WriteCase{129, 238, 255, "#81EEFF"},
                                           WriteCase{255, 255, 255, "#FFFFFF"},
                                           WriteCase{10, 171, 15, "#0AAB0F"}));

TEST(ColourText, IntegerFormSplitsIntoComponents) {
    EXPECT_EQ(ColourText::FromInteger(129 * 65536 + 238 * 256 + 255), QColor(129, 238, 255));
    EXPECT_EQ(ColourText::FromInteger(255), QColor(0, 0, 255));
    EXPECT_EQ(ColourText::FromInteger(0x7FFFFFFF), QColor(255, 255, 255));
    EXPECT_EQ(ColourText::FromInteger(-5), QColor(0, 0, 0));
}

// ---------------------------------------------------------------------------
// Setting the colour

TEST(ColourWellValue, SameTextIsReadOnceUntilTheColourChangesOtherwise) {
    SmartColorWell well;
    QSignalSpy changes(&well, &SmartColorWell::ColorChange);

    // A new well given empty text keeps its black and says nothing.
    well.setColorFromHexString(QString());
    EXPECT_EQ(well.getColor(), QColor(Qt::black));
    EXPECT_EQ(changes.count(), 0);

    well.setColorFromHexString(QStringLiteral("#81EEFF"));
    well.setColorFromHexString(QStringLiteral("#81EEFF"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<QColor>(), QColor(129, 238, 255));

    // A text naming the colour already shown changes nothing.
    well.setColorFromHexString(QStringLiteral("81EEFF"));
    EXPECT_EQ(changes.count(), 1);

    // setColor with the colour shown is silent; with another one it speaks
    // and lets the same text be read again.
    well.setColor(QColor(129, 238, 255));
    EXPECT_EQ(changes.count(), 1);
    well.setColor(QColor(1, 2, 3));
    EXPECT_EQ(changes.count(), 2);
    well.setColorFromHexString(QStringLiteral("81EEFF"));
    EXPECT_EQ(well.getColor(), QColor(129, 238, 255));
    EXPECT_EQ(changes.count(), 3);

    // The empty text, once it differs from the last text, reads as black.
    well.setColorFromHexString(QString());
    EXPECT_EQ(well.getColor(), QColor(Qt::black));
    EXPECT_EQ(changes.count(), 4);
}

// ---------------------------------------------------------------------------
// Opening

struct OpenCase {
    int height;
    int margin;
    int expectedMargin;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << "height " << c.height << ", margin " << c.margin;
}

class ColourWellOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(ColourWellOpening, ChoosesMarginAndPrompt) {
    const OpenCase& c = GetParam();
    SmartColorWell well;
    QSignalSpy opened(&well, &SmartColorWell::Open);
    well.resize(27, c.height);
    well.setMargin(c.margin);
    well.setPickerPromptText(QStringLiteral("something else"));
    EXPECT_FALSE(well.acceptDrops());
    well.show();
    EXPECT_EQ(well.margin(), c.expectedMargin);
    EXPECT_EQ(well.pickerPromptText(), QStringLiteral("Pick a color:"));
    EXPECT_TRUE(well.acceptDrops());
    EXPECT_EQ(opened.count(), 1);
    // Showing again does not open again.
    well.hide();
    well.show();
    EXPECT_EQ(opened.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Margins, ColourWellOpening,
                         ::testing::Values(OpenCase{22, 0, 5}, OpenCase{20, 0, 5},
                                           OpenCase{19, 0, 2}, OpenCase{22, -3, 0},
                                           OpenCase{22, 7, 7}));

// ---------------------------------------------------------------------------
// Mouse, drag and drop

// The pressed look, as a screen reader reads it: the pressed state.
bool PressedLook(SmartColorWell* well) {
    return QAccessible::queryAccessibleInterface(well)->state().pressed;
}

// The well's own drawing, over nothing, without the focus frame: what it
// puts over the window's background.
QImage Look(SmartColorWell* well) {
    if (well->hasFocus())
        well->clearFocus();
    QImage image(well->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    well->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A well that records its drags instead of handing them to the desktop.
class RecordingWell : public SmartColorWell {
public:
    using SmartColorWell::SmartColorWell;
    QStringList dragTexts;
    QList<QRect> dragRects;

protected:
    void startColorDrag(const QString& text, const QRect& rect) override {
        dragTexts << text;
        dragRects << rect;
    }
};

// A window holding one 27 x 22 well at (40, 30), shown and active, with a
// colour picker that records its calls and answers as told.
class ColourWellMouse : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        well = new RecordingWell(window.get());
        well->setGeometry(40, 30, 27, 22);
        well->setColor(QColor(50, 194, 60));
        services = std::make_unique<ServicesScope>([this](Services& set) {
            set.desktop = &desktop;
            desktop.pickColour = [this](QColor& colour, const QString& prompt, QWidget*) {
                prompts << prompt;
                if (!confirm)
                    return false;
                colour = answer;
                return true;
            };
        });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { services.reset(); }

    FakeDesktop desktop;
    std::unique_ptr<ServicesScope> services;

    void send(QEvent::Type type, int x, int y, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF local(x, y);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, well->mapToGlobal(local), button, buttons, modifiers);
        QApplication::sendEvent(well, &event);
    }
    void press(int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseButtonPress, x, y, Qt::LeftButton, modifiers);
    }
    void move(int x, int y) { send(QEvent::MouseMove, x, y, Qt::LeftButton); }
    void release(int x, int y) { send(QEvent::MouseButtonRelease, x, y, Qt::NoButton); }

    std::unique_ptr<QWidget> window;
    RecordingWell* well = nullptr;
    QStringList prompts;
    bool confirm = false;
    QColor answer;
};

// A screen reader finds a push button that tells its colour, looks pressed
// while the mouse holds it, and opens the picker when pressed (later, from
// the event loop, so that the screen reader's call is answered first); a
// disabled well does not open.
TEST_F(ColourWellMouse, AScreenReaderHearsAButtonWithItsColourAndCanPressIt) {
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(well);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->role(), QAccessible::Button);
    const struct {
        QColor colour;
        const char* words;
    } colours[] = {
        {QColor(30, 144, 255), "#1E90FF, dodgerblue"},
        {QColor(0, 0, 0), "#000000, black"},
        {QColor(0x12, 0x34, 0x56), "#123456"}, // no name for this one
    };
    for (const auto& c : colours) {
        well->setColor(c.colour);
        EXPECT_EQ(told->text(QAccessible::Description), QLatin1String(c.words));
        EXPECT_EQ(told->text(QAccessible::Value), QLatin1String(c.words));
    }

    press(10, 10);
    EXPECT_TRUE(told->state().pressed);
    release(10, 10);
    EXPECT_FALSE(told->state().pressed);
    prompts.clear();

    QAccessibleActionInterface* actions = told->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(prompts.isEmpty()) << "the picker opened inside the screen reader's call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.size() == 1; }, 5000));
    EXPECT_EQ(prompts.first(), QStringLiteral("Pick a color:"));

    well->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.size(), 1) << "a disabled well opened its picker";
}

// The well is reached by the keyboard: it takes the focus, shows it with a
// frame, and Space or Return opens the picker as a click does; other keys,
// and those keys with a modifier, do not.
TEST_F(ColourWellMouse, SpaceAndReturnOpenThePickerFromTheKeyboard) {
    EXPECT_TRUE(well->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(well->focusPolicy() & Qt::ClickFocus);
    const QColor highlight = well->palette().color(QPalette::Active, QPalette::Highlight);
    const auto edge = [&] {
        return well->grab().toImage().pixelColor(0, 0);
    };
    well->clearFocus();
    EXPECT_NE(edge(), highlight);
    well->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return well->hasFocus(); }, 5000));
    EXPECT_EQ(edge(), highlight) << "no visible focus frame";

    struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {Qt::Key_Space, Qt::NoModifier, true},       {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},   {Qt::Key_A, Qt::NoModifier, false},
        {Qt::Key_Space, Qt::ControlModifier, false}, {Qt::Key_Escape, Qt::NoModifier, false},
    };
    confirm = true;
    int expectedPrompts = 0;
    for (const auto& c : cases) {
        answer = QColor(10 + expectedPrompts, 20, 30);
        QSignalSpy changes(well, &SmartColorWell::ColorChange);
        QTest::keyClick(well, c.key, c.modifiers);
        if (c.opens)
            ++expectedPrompts;
        ASSERT_EQ(prompts.size(), expectedPrompts) << "key " << c.key;
        if (c.opens) {
            EXPECT_EQ(prompts.last(), QStringLiteral("Pick a color:"));
            EXPECT_EQ(well->getColor(), answer);
            EXPECT_EQ(changes.size(), 1);
        } else {
            EXPECT_EQ(changes.size(), 0);
        }
    }
}

TEST_F(ColourWellMouse, ClickOpensPickerAndConfirmedChoiceIsShown) {
    QSignalSpy changes(well, &SmartColorWell::ColorChange);
    QSignalSpy downs(well, &SmartColorWell::MouseDown);
    QSignalSpy ups(well, &SmartColorWell::MouseUp);
    confirm = true;
    answer = QColor(1, 2, 3);

    press(10, 10);
    EXPECT_TRUE(PressedLook(well));
    release(10, 10);

    ASSERT_EQ(prompts, QStringList{QStringLiteral("Pick a color:")});
    EXPECT_FALSE(PressedLook(well));
    EXPECT_EQ(well->getColor(), QColor(1, 2, 3));
    EXPECT_EQ(well->getColorAsHexString(), QStringLiteral("#010203"));
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0), (QList<QVariant>{10, 10}));
    ASSERT_EQ(ups.count(), 1);
    EXPECT_EQ(ups.at(0), (QList<QVariant>{10, 10}));
    EXPECT_TRUE(well->dragTexts.isEmpty());

    // Confirming the colour already shown still announces it, and lets the
    // same text be read again.
    well->setColorFromHexString(QStringLiteral("#010203"));
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(changes.count(), 2);
    well->setColorFromHexString(QStringLiteral("#010203"));
    well->setColor(QColor(9, 9, 9));
    well->setColorFromHexString(QStringLiteral("#010203"));
    EXPECT_EQ(well->getColor(), QColor(1, 2, 3));
}

TEST_F(ColourWellMouse, CancelledPickerChangesNothing) {
    QSignalSpy changes(well, &SmartColorWell::ColorChange);
    confirm = false;
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(well->getColor(), QColor(50, 194, 60));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ColourWellMouse, WithoutModifierTheColourStaysAndThePressedLookFollowsThePointer) {
    press(8, 10);
    move(18, 10); // 10 pixels, still over the well
    EXPECT_TRUE(well->dragTexts.isEmpty());
    EXPECT_TRUE(PressedLook(well));
    move(40, 10); // off the right edge
    EXPECT_FALSE(PressedLook(well));
    move(26, 21); // last pixel of the well
    EXPECT_TRUE(PressedLook(well));
    move(10, -1);
    EXPECT_FALSE(PressedLook(well));
    move(10, 10);
    release(10, 10);
    EXPECT_TRUE(well->dragTexts.isEmpty());
    EXPECT_EQ(prompts.size(), 1);
}

TEST_F(ColourWellMouse, ReleaseOutsideDoesNotPick) {
    press(8, 10);
    move(60, 10);
    release(60, 10);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_FALSE(PressedLook(well));
}

struct DragCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    bool enableColorDrag;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class ColourWellDrag : public ColourWellMouse, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ColourWellDrag, MovingMoreThanThreePixelsDragsTheColourOut) {
    const DragCase& c = GetParam();
    well->setEnableColorDrag(c.enableColorDrag);
    press(10, 10, c.modifiers);
    move(13, 7); // 3 pixels either way: not yet
    EXPECT_TRUE(well->dragTexts.isEmpty());
    EXPECT_TRUE(PressedLook(well));
    move(14, 10);
    ASSERT_EQ(well->dragTexts, QStringList{QStringLiteral("#32C23C")});
    // 12 x 12 around the pointer, in the window's coordinates.
    EXPECT_EQ(well->dragRects.at(0), QRect(40 + 14 - 6, 30 + 10 - 6, 12, 12));
    EXPECT_FALSE(PressedLook(well));
    EXPECT_EQ(well->dragTexts.size(), 1);
    move(20, 12); // one drag per press
    EXPECT_EQ(well->dragTexts.size(), 1);
    release(20, 12);
    EXPECT_TRUE(prompts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ColourWellDrag,
                         ::testing::Values(DragCase{"Ctrl", Qt::ControlModifier, false},
                                           DragCase{"Alt", Qt::AltModifier, false},
                                           DragCase{"Enabled", Qt::NoModifier, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourWellMouse, PressOnTheFrameDoesNotDrag) {
    // x = 2 lies between the edge and the colour box (margin 5).
    press(2, 10, Qt::ControlModifier);
    move(2, 20);
    EXPECT_TRUE(well->dragTexts.isEmpty());
    release(2, 20);
    EXPECT_EQ(prompts.size(), 1);
}

TEST_F(ColourWellMouse, DesktopDragEndsThePressWithoutPicking) {
    // A plain well hands the drag to the desktop (which answers at once
    // offscreen); nothing is picked afterwards.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "a real desktop drag waits for a real mouse";
    SmartColorWell plain(window.get());
    plain.setGeometry(100, 30, 27, 22);
    plain.setEnableColorDrag(true);
    plain.show();
    auto mouse = [&](QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(x, y), plain.mapToGlobal(QPointF(x, y)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&plain, &event);
    };
    mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    mouse(QEvent::MouseMove, 20, 10, Qt::LeftButton);
    // The drag took the pressed look away.
    EXPECT_FALSE(PressedLook(&plain));
    mouse(QEvent::MouseButtonRelease, 20, 10, Qt::NoButton);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_FALSE(PressedLook(&plain));
}

TEST_F(ColourWellMouse, DroppedTextSetsTheColour) {
    QSignalSpy changes(well, &SmartColorWell::ColorChange);
    auto drop = [&](QMimeData* data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &enter);
        const bool accepted = enter.isAccepted();
        if (accepted) {
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(well, &dropped);
        }
        return accepted;
    };

    QMimeData text;
    text.setText(QStringLiteral("#1234AB"));
    EXPECT_TRUE(drop(&text));
    EXPECT_EQ(well->getColor(), QColor(0x12, 0x34, 0xAB));

    // Any text is taken by the reading rule.
    text.setText(QStringLiteral("not a colour"));
    EXPECT_TRUE(drop(&text));
    EXPECT_EQ(well->getColor(), QColor(Qt::black));
    EXPECT_EQ(changes.count(), 2);

    // What carries no text is refused.
    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(drop(&picture));
    EXPECT_EQ(changes.count(), 2);
}

// ---------------------------------------------------------------------------
// Drawing

// A pixel's brightness, 0 to 255.
int Lightness(QRgb pixel) {
    return QColor(pixel).value();
}

bool IsGrey(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

class ColourWellDrawing : public ColourWellMouse {};

// The well looks like a raised grey button holding the colour: a grey bevel
// whose outer frame is its darkest line, lit along the top edge and shading
// lighter from top to bottom, around a box that shows the colour exactly
// inside darker outlines of the same hue.
TEST_F(ColourWellDrawing, AGreyBevelAroundTheColour) {
    const QImage picture = Look(well);
    ASSERT_EQ(picture.size(), well->size());
    const int W = picture.width();
    const int H = picture.height();
    const int M = well->margin();
    const QRect box(M, M, W - 2 * M, H - 2 * M);
    const QRgb frame = picture.pixel(0, 0);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            EXPECT_EQ(qAlpha(pixel), 255) << x << "," << y;
            if (box.contains(x, y))
                continue;
            EXPECT_TRUE(IsGrey(pixel)) << "colour in the bevel at " << x << "," << y;
            const bool edge = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            if (edge)
                EXPECT_EQ(pixel, frame) << "the frame at " << x << "," << y;
            else
                EXPECT_GT(Lightness(pixel), Lightness(frame)) << x << "," << y;
        }
    }
    // Down the bevel beside the box: never darker, and lighter at the bottom.
    const int x = M / 2 + 1;
    for (int y = 3; y < H - 3; ++y)
        EXPECT_GE(Lightness(picture.pixel(x, y + 1)), Lightness(picture.pixel(x, y))) << y;
    EXPECT_GT(Lightness(picture.pixel(x, H - 3)), Lightness(picture.pixel(x, 3)));
    // The top edge is lit: lighter than the shade just below it.
    EXPECT_GT(Lightness(picture.pixel(W / 2, 1)), Lightness(picture.pixel(x, 3)));

    // The colour box: the colour inside, two outlines, each darker than
    // what it surrounds, of the same hue.
    const QColor colour(50, 194, 60);
    EXPECT_EQ(QColor(picture.pixel(box.center())), colour);
    const QColor inner(picture.pixel(M + 1, M + 1));
    const QColor outer(picture.pixel(M, M));
    EXPECT_LT(inner.value(), colour.value());
    EXPECT_LT(outer.value(), inner.value());
    EXPECT_NEAR(inner.hueF(), colour.hueF(), 0.01);
    EXPECT_NEAR(outer.hueF(), colour.hueF(), 0.01);
    EXPECT_EQ(QColor(picture.pixel(box.bottomRight())), outer); // closed all round

    // On screen the picture is what the window shows (without the focus
    // frame, which is drawn over it while the well has the focus).
    well->clearFocus();
    const QImage shown = window->grab(well->geometry()).toImage();
    EXPECT_EQ(QColor(shown.pixel(box.center())), colour);
    EXPECT_EQ(qRed(shown.pixel(0, 0)), qRed(frame));
}

// While the mouse holds it, every pixel of the well is darker, the colour
// keeping its hue; let go, it looks as before.
TEST_F(ColourWellDrawing, PressedLookDarkensEverything) {
    const QImage before = Look(well);
    press(10, 10);
    const QImage pressed = Look(well);
    ASSERT_EQ(pressed.size(), before.size());
    for (int y = 0; y < pressed.height(); ++y)
        for (int x = 0; x < pressed.width(); ++x)
            EXPECT_LT(Lightness(pressed.pixel(x, y)), Lightness(before.pixel(x, y)))
                << x << "," << y;
    const QPoint middle = QRect(QPoint(), pressed.size()).center();
    EXPECT_NEAR(QColor(pressed.pixel(middle)).hueF(), QColor(50, 194, 60).hueF(), 0.01);
    release(40, 40);
    EXPECT_EQ(Look(well), before);
}

struct DimCase {
    const char* name;
    bool disabled;
    bool disableParent;
    bool alsoDimColor;
    bool inactive;
    int frameAlpha;
    int boxAlpha;
};

void PrintTo(const DimCase& c, std::ostream* os) {
    *os << c.name;
}

class ColourWellDimming : public ColourWellMouse, public ::testing::WithParamInterface<DimCase> {};

TEST_P(ColourWellDimming, FadesThroughTheMask) {
    const DimCase& c = GetParam();
    well->setAlsoDimColor(c.alsoDimColor);
    if (c.disabled)
        well->setEnabled(false);
    if (c.disableParent)
        window->setEnabled(false);
    std::unique_ptr<QWidget> other;
    if (c.inactive) {
        other = std::make_unique<QWidget>();
        other->resize(50, 50);
        other->show();
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
        ASSERT_FALSE(well->isActiveWindow());
    }

    const QImage picture = Look(well);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), c.frameAlpha);
    EXPECT_EQ(qAlpha(picture.pixel(3, 11)), c.frameAlpha);
    EXPECT_EQ(qAlpha(picture.pixel(5, 5)), c.boxAlpha);
    EXPECT_EQ(qAlpha(picture.pixel(13, 11)), c.boxAlpha);
    EXPECT_EQ(qAlpha(picture.pixel(21, 16)), c.boxAlpha);
    EXPECT_EQ(qAlpha(picture.pixel(22, 11)), c.frameAlpha);

    // On a blue window a faded pixel shows some blue; a whole one none.
    QPalette blue = window->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    window->setPalette(blue);
    window->setAutoFillBackground(true);
    well->clearFocus(); // no focus frame over the edge
    const QImage shown = window->grab(well->geometry()).toImage();
    const QRgb box = shown.pixel(13, 11);
    if (c.boxAlpha == 255) {
        EXPECT_EQ(QColor(box), QColor(50, 194, 60));
    } else {
        EXPECT_NEAR(qRed(box), 50 / 2, 2);
        EXPECT_NEAR(qBlue(box), (60 + 255) / 2, 2);
    }
    const QRgb frame = shown.pixel(0, 0);
    if (c.frameAlpha == 255)
        EXPECT_EQ(qRed(frame), qBlue(frame));
    else
        EXPECT_GT(qBlue(frame), qRed(frame) + 100);
}

INSTANTIATE_TEST_SUITE_P(
    States, ColourWellDimming,
    ::testing::Values(DimCase{"EnabledActive", false, false, false, false, 255, 255},
                      DimCase{"DisabledActive", true, false, false, false, 127, 255},
                      DimCase{"ParentDisabled", false, true, false, false, 127, 255},
                      DimCase{"DisabledAlsoDimColor", true, false, true, false, 127, 127},
                      DimCase{"Inactive", false, false, false, true, 127, 127},
                      DimCase{"DisabledInactive", true, false, false, true, 127, 127}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourWellDrawing, NotDimmedWhileItsPickerIsOpen) {
    // The picker takes the focus from the window; the well keeps its look.
    auto other = std::make_unique<QWidget>();
    other->resize(50, 50);
    int frameAlphaWhilePicking = -1;
    FakeDesktop desktop;
    ServicesScope picker([&](Services& set) {
        set.desktop = &desktop;
        desktop.pickColour = [&](QColor&, const QString&, QWidget*) {
            other->show();
            other->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(other.get()));
            frameAlphaWhilePicking = qAlpha(Look(well).pixel(0, 0));
            return false;
        };
    });
    well->pickColor();
    EXPECT_EQ(frameAlphaWhilePicking, 255);
    EXPECT_EQ(qAlpha(Look(well).pixel(0, 0)), 127);
}

} // namespace
