// The status title and icon made from the cycle state.

#include "app/globals.h"
#include "statusbar/resources.h"

#include <QImage>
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
    using Globals::ModeBreak;
    using Globals::ModeWork;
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

TEST(StatusIcon, EachStateIsItsPictureClippedToADisc) {
    ASSERT_FALSE(Pictures::NSIconW().isNull()) << "the pictures were not built";
    const QImage work = Globals::IconFor(true, Globals::ModeWork);
    const QImage brk = Globals::IconFor(true, Globals::ModeBreak);
    const QImage paused = Globals::IconFor(false, Globals::ModeWork);
    for (const QImage& icon : {work, brk, paused}) {
        EXPECT_EQ(icon.size(), QSize(16, 16));
        // Transparent outside the disc, opaque in its middle.
        for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(8, 1)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(2, 8)), 255);
    }
    // Told apart at a glance: each state has its own colour.
    const auto hue = [](const QImage& icon) {
        return QColor(icon.pixel(3, 8)).hsvHue();
    };
    EXPECT_NE(work, brk);
    EXPECT_NE(work, paused);
    EXPECT_NE(brk, paused);
    EXPECT_GT(std::abs(hue(work) - hue(brk)), 40);
    EXPECT_LT(QColor(paused.pixel(3, 8)).hsvSaturation(), 40); // grey
}

} // namespace
