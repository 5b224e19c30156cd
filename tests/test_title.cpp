// The status title and icon made from the cycle state, in English and under
// other catalogues.

#include "app/cycle.h"
#include "app/statusicon.h"
#include "app/title.h"
#include "base/resources.h"
#include "settings/minutes.h"
#include "tray/statusitem.h"
#include "widgets/timeicon.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Zero and negative minutes give "?". A whole number of hours keeps a trailing blank where the
// minutes would go: 120 gives "2h ", and 121 would give "2h 1m".
TEST(MinsToHM, HoursAndMinutes) {
    struct {
        int minutes;
        const char* text;
    } cases[] = {{1, "1m"},    {59, "59m"},   {60, "1h "}, {61, "1h 1m"}, {90, "1h 30m"},
                 {120, "2h "}, {600, "10h "}, {0, "?"},    {-5, "?"}};
    for (const auto& c : cases)
        EXPECT_EQ(Minutes::MinsToHM(c.minutes).toStdString(), c.text) << c.minutes;
}

// Each case is traced through MenuTitle. At 60 seconds and above, the time is rounded up to whole
// minutes: 61 gives "Work 2m" and 3599 gives 60 minutes, shown as "Work 1h ". Below a minute,
// seconds are shown, so 59 gives "59s". A mode of -1 is titled "Break". Any state that is not
// running is "Paused", whatever its mode.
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
    // The state is brace-built as {mode, running, secondsLeft}. This order differs from the order
    // of the table's fields.
    for (const auto& c : cases)
        EXPECT_EQ(Title::MenuTitle({c.mode, c.running, c.secondsLeft}).toStdString(), c.title)
            << c.secondsLeft;
}

// These are the three states without a number. Each must equal TimeIcon::Disc of its own picture
// at every size, including every size a panel draws from a file.
TEST(StatusIcon, EachStateIsItsPictureClippedToADiscAtEverySize) {
    ASSERT_FALSE(Pictures::NSIconW().isNull()) << "the pictures were not built";
    // Drawn large enough that no exported size is an enlargement.
    EXPECT_GE(Pictures::NSIconW().width(), 64);
    // With false as the second argument, the icon carries no number. The Disc comparison below
    // depends on that.
    const QIcon work = StatusIcon::For({Cycle::ModeWork, true, 3540}, false);
    const QIcon brk = StatusIcon::For({Cycle::ModeBreak, true, 3540}, false);
    const QIcon paused = StatusIcon::For({Cycle::ModeWork, false, 3540}, false);
    // Paused: no number, even where the icon carries the time.
    EXPECT_EQ(StatusIcon::For({Cycle::ModeWork, false, 3540}, true).cacheKey(), paused.cacheKey());
    // The status item's sizes, and those panels draw from a file.
    QList<int> sizes(std::begin(kStatusIconSizes), std::end(kStatusIconSizes));
    // Each panel file's drawn size is added after the status item's sizes, so those sizes are
    // checked too.
    for (const PanelIconFile& file : kPanelIconFiles)
        sizes.append(file.drawn);
    for (const int size : sizes) {
        SCOPED_TRACE(size);
        // A device pixel ratio of 1.0 makes the pixmap exactly size by size pixels. That lets
        // pixels be addressed directly.
        const auto at = [size](const QIcon& icon) {
            return icon.pixmap(QSize(size, size), 1.0).toImage();
        };
        // Work pairs with picture W, break with B, and paused with S. The icon must be that
        // picture's disc.
        const std::pair<QIcon, QImage> states[] = {
            {work, Pictures::NSIconW()}, {brk, Pictures::NSIconB()}, {paused, Pictures::NSIconS()}};
        for (const auto& [state, picture] : states) {
            const QImage icon = at(state);
            EXPECT_EQ(icon.size(), QSize(size, size));
            // Transparent outside the disc, opaque inside it, right to its
            // edge: clipped at this size, not scaled from a smaller disc.
            const int last = size - 1;
            // The corners lie outside a disc inscribed in the square, so they must be fully
            // transparent.
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
                EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
            // The points one pixel in from the top, left and bottom edges lie inside the disc. If
            // a smaller disc had been scaled up, these points would be partly transparent.
            EXPECT_EQ(qAlpha(icon.pixel(size / 2, 1)), 255);
            EXPECT_EQ(qAlpha(icon.pixel(1, size / 2)), 255);
            EXPECT_EQ(qAlpha(icon.pixel(size / 2, last - 1)), 255);
            // The same disc the picture makes at this size (as a pixmap holds
            // it, premultiplied).
            EXPECT_TRUE(icon.convertToFormat(QImage::Format_ARGB32) ==
                        QPixmap::fromImage(TimeIcon::Disc(picture, size))
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32));
        }
        // Told apart at a glance: each state has its own colour.
        const auto hue = [&](const QIcon& icon) {
            // The hue is sampled a fifth of the way across and halfway down. That point is on the
            // disc and left of its centre.
            return QColor(at(icon).pixel(size / 5, size / 2)).hsvHue();
        };
        EXPECT_NE(at(work), at(brk));
        EXPECT_NE(at(work), at(paused));
        EXPECT_NE(at(brk), at(paused));
        // Work and break must be more than 40 hue degrees apart, not merely unequal.
        EXPECT_GT(std::abs(hue(work) - hue(brk)), 40);
        EXPECT_LT(QColor(at(paused).pixel(size / 5, size / 2)).hsvSaturation(), 40); // grey
    }
}

} // namespace

namespace {

// IconTime rounds like the title but drops the unit letter for minutes: 61 seconds gives "2".
// Above an hour it shows whole hours only, truncated: 5400 gives "1h". The value 3541 rounds up to
// 60 minutes and so shows "1h". Under a minute it shows seconds with "s", and 0 gives "0s". A
// paused state or negative seconds give an empty string.
TEST(StatusIcon, CarriesTheNumberOfTheTimeLeft) {
    constexpr int Work = CycleModes::ModeWork;
    struct {
        CycleState state;
        const char* time;
    } cases[] = {
        {{Work, true, 3540}, "59"}, {{Work, true, 61}, "2"},      {{Work, true, 60}, "1"},
        {{-1, true, 900}, "15"},    {{Work, true, 3541}, "1h"},   {{Work, true, 5400}, "1h"},
        {{Work, true, 7200}, "2h"}, {{Work, true, 36000}, "10h"}, {{Work, true, 59}, "59s"},
        {{Work, true, 1}, "1s"},    {{Work, true, 0}, "0s"},      {{Work, false, 3540}, ""},
        {{Work, false, 30}, ""},    {{Work, true, -2}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Title::IconTime(c.state).toStdString(), c.time)
            << c.state.secondsLeft << (c.state.running ? " running" : " paused");
    }
}

// A catalogue for a made-up language, installed while it lives: the
// program's texts it has are shown as it gives them.
class FakeCatalogue : public QTranslator {
public:
    // Each English key is copied into the hash. The translator installs itself, so the catalogue
    // applies from construction until destruction.
    explicit FakeCatalogue(const std::map<std::string, const char*>& texts) {
        for (const auto& [english, translated] : texts)
            m_texts.insert(QString::fromStdString(english), QString::fromUtf8(translated));
        QCoreApplication::installTranslator(this);
    }
    ~FakeCatalogue() override { QCoreApplication::removeTranslator(this); }
    // An empty map, as in the English case, reports the translator as empty.
    bool isEmpty() const override { return m_texts.isEmpty(); }
    // An empty result leaves Qt's English source in place. This happens for other contexts and for
    // texts missing from the map. The NoUnits case has no "Break %1", so its break title stays
    // "Break 1 ".
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "OrvantiDozel") != 0)
            return {};
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_texts;
};

constexpr int kWork = CycleModes::ModeWork;
constexpr int kBreak = CycleModes::ModeBreak;

// A case is one parameter for both TitleUnits tests. The name field becomes the test's name at
// instantiation.
struct UnitsCase {
    const char* name;
    std::map<std::string, const char*> catalogue;
    // The title of a state, and the guide (nullptr: the widest title).
    std::vector<std::pair<CycleState, const char*>> titles;
    // With nullptr, only the first test skips its guide check. The second test still takes
    // LabelGuide from the code.
    const char* guide;
};

class TitleUnits : public ::testing::TestWithParam<UnitsCase> {};

// The English icon texts and 16-pixel icons are captured before the catalogue is constructed.
// After it is installed, titles must follow the catalogue while the numbers and pixels stay the
// same.
TEST_P(TitleUnits, TheTitleIsInTheLanguageAndTheIconsNumberIsNot) {
    // The icon and its number in English, before the catalogue comes.
    const auto pixels = [](const CycleState& state, int size) {
        return StatusIcon::For(state, true).pixmap(QSize(size, size), 1.0).toImage();
    };
    std::vector<std::pair<QString, QImage>> english;
    for (const auto& [state, title] : GetParam().titles)
        english.emplace_back(Title::IconTime(state), pixels(state, 16));

    // The catalogue is scoped to this test body and removed when the test returns.
    const FakeCatalogue catalogue(GetParam().catalogue);
    for (size_t i = 0; i < GetParam().titles.size(); ++i) {
        const auto& [state, title] = GetParam().titles.at(i);
        EXPECT_EQ(Title::MenuTitle(state), QString::fromUtf8(title));
        EXPECT_EQ(Title::IconTime(state), english.at(i).first) << title;
        EXPECT_EQ(pixels(state, 16), english.at(i).second) << title;
    }
    if (GetParam().guide) {
        EXPECT_EQ(Title::LabelGuide(), QString::fromUtf8(GetParam().guide));
    }
}

// The catalogue is installed first, so the guide and every title are measured in the language's
// own words.
TEST_P(TitleUnits, EverySecondTheTitleFitsTheGuideAndChangesOnlyWithTheShownState) {
    // Every second of the longest period, in both modes: the cycle's timer
    // sleeps through seconds whose shown state is the one before, so the
    // title must change exactly where it does, and the number only there.
    const FakeCatalogue catalogue(GetParam().catalogue);
    // Widths are measured in the application's font, the same font the guide is measured in.
    const QFontMetrics metrics(QGuiApplication::font());
    const QString guide = Title::LabelGuide();
    const int room = metrics.horizontalAdvance(guide);
    EXPECT_LE(metrics.horizontalAdvance(Title::MenuTitle({})), room);
    // The guide may already equal the default state's title. In that case the guide counts as
    // shown before the loop starts.
    bool guideShown = guide == Title::MenuTitle({});
    for (const int mode : {kWork, kBreak}) {
        // The first state before the loop equals the first state in it. On the first pass, shown
        // state and title therefore both match.
        CycleState before{mode, true, Cycle::MaxTargetSeconds};
        QString beforeTitle = Title::MenuTitle(before);
        // The loop counts down to 1 second; zero is never reached here.
        for (int left = Cycle::MaxTargetSeconds; left > 0; --left) {
            const CycleState state{mode, true, left};
            const QString title = Title::MenuTitle(state);
            // Title::Shown defines when two seconds look alike. The title must change at exactly
            // the seconds where Shown changes, and at no others.
            const bool shownAlike = Title::Shown(state) == Title::Shown(before);
            ASSERT_EQ(title == beforeTitle, shownAlike) << left;
            if (shownAlike) {
                // When the shown state is unchanged, the icon's number must be unchanged too.
                ASSERT_EQ(Title::IconTime(state), Title::IconTime(before)) << left;
            }
            ASSERT_FALSE(Title::IconTime(state).isEmpty()) << left;
            // A title is measured only when it changes, or at the first second, because every
            // unchanged title was already measured.
            if (title != beforeTitle || left == Cycle::MaxTargetSeconds) {
                ASSERT_LE(metrics.horizontalAdvance(title), room) << title.toStdString();
                // The guide must be some title actually reached in the loop, not just a width
                // bound.
                guideShown = guideShown || title == guide;
            }
            before = state;
            beforeTitle = title;
        }
    }
    EXPECT_TRUE(guideShown) << "the guide " << guide.toStdString() << " is no title";
}

// The English case has an empty catalogue, so it checks the untranslated texts against their own
// guide. Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, TitleUnits,
    ::testing::Values(
        UnitsCase{"English",
                  {},
                  {{{kWork, true, 5400}, "Work 1h 30m"},
                   {{kWork, true, 7200}, "Work 2h "},
                   {{kWork, true, 3540}, "Work 59m"},
                   {{kBreak, true, 45}, "Break 45s"},
                   {{kWork, false, 45}, "Paused"}},
                  "Break 9h 59m"},
        // Units of more letters, and a blank between the number and the unit.
        UnitsCase{"Words",
                  {{"Work %1", "Работа %1"},
                   {"Break %1", "Перерыв %1"},
                   {"Paused", "Пауза"},
                   {"%1h %2m", "%1 ч %2 мин"},
                   {"%1h", "%1 ч"},
                   {"%1m", "%1 мин"},
                   {"%1s", "%1 с"}},
                  {{{kWork, true, 5400}, "Работа 1 ч 30 мин"},
                   {{kWork, true, 7200}, "Работа 2 ч "},
                   {{kWork, true, 3540}, "Работа 59 мин"},
                   {{kBreak, true, 45}, "Перерыв 45 с"},
                   {{kBreak, false, 45}, "Пауза"}},
                  "Перерыв 9 ч 59 мин"},
        // No blank after the mode, the time before it, the minutes first.
        UnitsCase{"NoBlanksAndOtherOrders",
                  {{"Work %1", "作業%1"},
                   {"Break %1", "%1 de pause"},
                   {"%1h %2m", "%2分/%1時間"},
                   {"%1h", "%1時間"},
                   {"%1m", "%1分"},
                   {"%1s", "%1秒"}},
                  {{{kWork, true, 5400}, "作業30分/1時間"},
                   {{kWork, true, 36000}, "作業10時間 "},
                   {{kWork, true, 61}, "作業2分"},
                   {{kBreak, true, 3540}, "59分 de pause"},
                   {{kWork, true, 1}, "作業1秒"}},
                  nullptr},
        // Bare numbers: the units left out.
        UnitsCase{
            "NoUnits",
            {{"Work %1", "W%1"}, {"%1h %2m", "%1:%2"}, {"%1h", "%1"}, {"%1m", "%1"}, {"%1s", "%1"}},
            {{{kWork, true, 5400}, "W1:30"},
             {{kWork, true, 7200}, "W2 "},
             {{kWork, true, 3540}, "W59"},
             {{kWork, true, 59}, "W59"},
             {{kBreak, true, 3600}, "Break 1 "}},
            nullptr}),
    [](const ::testing::TestParamInfo<UnitsCase>& info) { return std::string(info.param.name); });

} // namespace
