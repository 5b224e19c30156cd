// The status title and icon made from the cycle state.

#include "app/cycle.h"
#include "app/title.h"
#include "settings/minutes.h"
#include "statusbar/resources.h"
#include "statusbar/statusitem.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(MinsToHM, HoursAndMinutes) {
    struct {
        int minutes;
        const char* text;
    } cases[] = {{1, "1m"},    {59, "59m"},   {60, "1h "}, {61, "1h 1m"}, {90, "1h 30m"},
                 {120, "2h "}, {600, "10h "}, {0, "?"},    {-5, "?"}};
    for (const auto& c : cases)
        EXPECT_EQ(Globals::MinsToHM(c.minutes).toStdString(), c.text) << c.minutes;
}

TEST(MenuTitle, ModeAndTimeLeft) {
    constexpr int ModeBreak = Cycle::ModeBreak;
    constexpr int ModeWork = Cycle::ModeWork;
    struct {
        bool running;
        int mode;
        int secondsLeft;
        const char* title;
    } cases[] = {
        {true, ModeWork, 61, "Work 2m"},      {true, ModeWork, 60, "Work 1m"},
        {true, ModeWork, 59, "Work 59s"},     {true, ModeWork, 1, "Work 1s"},
        {true, ModeWork, 3600, "Work 1h "},   {true, ModeWork, 3599, "Work 1h "},
        {true, ModeWork, 3540, "Work 59m"},   {true, ModeWork, 5400, "Work 1h 30m"},
        {true, ModeWork, 36000, "Work 10h "}, {true, ModeBreak, 900, "Break 15m"},
        {true, -1, 30, "Break 30s"},          {false, ModeWork, 100, "Paused"},
        {false, ModeBreak, 100, "Paused"},
    };
    for (const auto& c : cases) {
        const int target = 36000;
        EXPECT_EQ(
            Globals::MenuTitle(c.running, c.mode, target - c.secondsLeft, target).toStdString(),
            c.title)
            << c.secondsLeft;
    }
}

TEST(StatusIcon, EachStateIsItsPictureClippedToADiscAtEverySize) {
    ASSERT_FALSE(Pictures::NSIconW().isNull()) << "the pictures were not built";
    // Drawn large enough that no exported size is an enlargement.
    EXPECT_GE(Pictures::NSIconW().width(), 64);
    const QIcon work = Globals::IconFor(true, Cycle::ModeWork);
    const QIcon brk = Globals::IconFor(true, Cycle::ModeBreak);
    const QIcon paused = Globals::IconFor(false, Cycle::ModeWork);
    for (const int size : kStatusIconSizes) {
        SCOPED_TRACE(size);
        const auto at = [size](const QIcon& icon) {
            return icon.pixmap(QSize(size, size), 1.0).toImage();
        };
        const std::pair<QIcon, QImage> states[] = {
            {work, Pictures::NSIconW()}, {brk, Pictures::NSIconB()}, {paused, Pictures::NSIconS()}};
        for (const auto& [state, picture] : states) {
            const QImage icon = at(state);
            EXPECT_EQ(icon.size(), QSize(size, size));
            // Transparent outside the disc, opaque inside it, right to its
            // edge: clipped at this size, not scaled from a smaller disc.
            const int last = size - 1;
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
                EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
            EXPECT_EQ(qAlpha(icon.pixel(size / 2, 1)), 255);
            EXPECT_EQ(qAlpha(icon.pixel(1, size / 2)), 255);
            EXPECT_EQ(qAlpha(icon.pixel(size / 2, last - 1)), 255);
            // The same disc the picture makes at this size (as a pixmap holds
            // it, premultiplied).
            EXPECT_TRUE(icon.convertToFormat(QImage::Format_ARGB32) ==
                        QPixmap::fromImage(Globals::DiscIcon(picture, size))
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32));
        }
        // Told apart at a glance: each state has its own colour.
        const auto hue = [&](const QIcon& icon) {
            return QColor(at(icon).pixel(size / 5, size / 2)).hsvHue();
        };
        EXPECT_NE(at(work), at(brk));
        EXPECT_NE(at(work), at(paused));
        EXPECT_NE(at(brk), at(paused));
        EXPECT_GT(std::abs(hue(work) - hue(brk)), 40);
        EXPECT_LT(QColor(at(paused).pixel(size / 5, size / 2)).hsvSaturation(), 40); // grey
    }
}

} // namespace
