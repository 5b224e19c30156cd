// The work/break cycle driven tick by tick, as the one-second timer would.

#include "app/cycle.h"
#include "app/cycletimer.h"
#include "app/title.h"
#include "settings/prefkeys.h"
#include "support/support.h"

#include <QHash>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

const QString kBreakText = QStringLiteral("Time to take a break from this computer!");
const QString kWorkText =
    QStringLiteral("Break time is over, you can start using the computer again.");

// The engine on its own, as start-up wires it: settings from a map,
// recorded notifications and a clock that moves only when the test moves it.
// Settings are given as lines.
class CycleEngine {
public:
    void Start(const QStringList& lines) {
        cycle.reset();
        settings.clear();
        for (const QString& line : lines) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            settings.insert(line.left(equals), line.mid(equals + 1));
        }
        ::Cycle::Wiring wiring;
        wiring.notifications = &notifications;
        wiring.readSetting = [this](PrefKeys::Key key) {
            return settings.value(PrefKeys::Name(key));
        };
        wiring.clock = &clock;
        cycle = std::make_unique<::Cycle>(std::move(wiring));
        QObject::connect(cycle.get(), &::Cycle::TitleChanged, [this](const CycleState& state) {
            title = Title::MenuTitle(state);
            titles << title;
        });
        // As start-up does: a break that the first period turns into work.
        cycle->SetState(::Cycle::ModeBreak, -1, -1);
        cycle->SetMode(true);
        notifications.calls.clear();
    }

    FakeClock clock;
    RecordingNotifications notifications;
    QHash<QString, QString> settings;
    std::unique_ptr<::Cycle> cycle;
    QString title;
    QStringList titles;
};

// The engine driven tick by tick, as the one-second timer would.
class Engine : public ::testing::Test {
protected:
    void Start(const QStringList& lines) { engine.Start(lines); }
    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            engine.cycle->Tick();
    }
    bool Running() const { return engine.cycle->Running(); }
    ::Cycle& cycle() const { return *engine.cycle; }
    const QString& title() const { return engine.title; }

    CycleEngine engine;
    RecordingNotifications& notifications = engine.notifications;
};

TEST_F(Engine, StartUpBeginsAWorkPeriodAndAOneMinutePeriodEndsOnTheSixtiethTick) {
    Start({"WorkMins=1", "BreakMins=2", "PlayBreakSound=False", "BreakMsg=False"});
    EXPECT_EQ(cycle().Mode(), ::Cycle::ModeWork);
    EXPECT_EQ(cycle().Target(), 60);
    EXPECT_EQ(title(), QStringLiteral("Work 1m"));
    EXPECT_TRUE(Running());

    Tick(); // shows the values of the second before it counts
    EXPECT_EQ(title(), QStringLiteral("Work 1m"));
    Tick(58);
    EXPECT_EQ(title(), QStringLiteral("Work 2s"));
    EXPECT_EQ(cycle().Mode(), ::Cycle::ModeWork);
    Tick();
    EXPECT_EQ(cycle().Mode(), ::Cycle::ModeBreak);
    EXPECT_EQ(cycle().Counter(), 0);
    EXPECT_EQ(cycle().Target(), 120);
    EXPECT_EQ(title(), QStringLiteral("Break 2m"));
    // The last title of the work period showed one second left, never zero.
    EXPECT_EQ(engine.titles.at(engine.titles.size() - 2), QStringLiteral("Work 1s"));
    EXPECT_FALSE(engine.titles.contains(QStringLiteral("Work 0s")));
}

TEST_F(Engine, PeriodLengthsOutOfRangeFallBack) {
    for (const char* stored : {"0", "601", "", "abc", "-3"}) {
        Start({QStringLiteral("WorkMins=") + QLatin1String(stored),
               QStringLiteral("BreakMins=") + QLatin1String(stored)});
        EXPECT_EQ(cycle().Target(), 3600) << stored;
        cycle().SetMode(true);
        EXPECT_EQ(cycle().Target(), 900) << stored;
    }
}

TEST_F(Engine, PostponeLengthensTheRunningPeriodUpToTenHours) {
    struct {
        const char* postponeMins;
        int minutes;
        int added;
    } cases[] = {{"5", 1, 60},    {"5", 5, 300},    {"0", -1, 300},
                 {"61", -1, 300}, {"60", -1, 3600}, {"7", -1, 420}};
    for (const auto& c : cases) {
        Start({QStringLiteral("PostponeMins=") + QLatin1String(c.postponeMins)});
        Tick(3);
        cycle().DoPostpone(c.minutes);
        EXPECT_EQ(cycle().Target(), 3600 + c.added) << c.postponeMins << " " << c.minutes;
        EXPECT_EQ(cycle().Counter(), 3);
        EXPECT_EQ(cycle().Mode(), ::Cycle::ModeWork);
    }

    Start({"WorkMins=599"});
    cycle().DoPostpone(5);
    EXPECT_EQ(cycle().Target(), 36000);
    cycle().DoPostpone(5);
    EXPECT_EQ(cycle().Target(), 36000);
    EXPECT_EQ(title(), QStringLiteral("Work 10h "));
}

TEST_F(Engine, PostponeNearTheEndOfABreakShowsTheNewTimeAtOnce) {
    Start({"BreakMins=1"});
    cycle().SetMode(true);
    Tick(50);
    EXPECT_EQ(title(), QStringLiteral("Break 11s"));
    cycle().DoPostpone(5);
    EXPECT_EQ(cycle().Target() - cycle().Counter(), 310);
    EXPECT_EQ(title(), QStringLiteral("Break 6m"));
    EXPECT_TRUE(notifications.calls.isEmpty());
}

TEST_F(Engine, PostponeWhilePausedOnlyTellsTheUser) {
    Start({});
    Tick(10);
    cycle().Stop();
    cycle().DoPostpone(5);
    cycle().DoPostpone(-1);
    EXPECT_EQ(cycle().Target(), 3600);
    EXPECT_EQ(cycle().Counter(), 10);
    EXPECT_FALSE(Running());
    const QString notice =
        QStringLiteral("NotifyUser(Postpone can only be used in work or break mode.,false)");
    EXPECT_EQ(notifications.calls, QStringList({notice, notice}));
}

TEST_F(Engine, PauseAndResumeKeepTheRemainingTime) {
    Start({"WorkMins=2"});
    Tick(70);
    const QString before = title();
    cycle().Stop();
    EXPECT_EQ(title(), QStringLiteral("Paused"));
    EXPECT_FALSE(Running());
    cycle().Resume();
    EXPECT_TRUE(Running());
    EXPECT_EQ(cycle().Counter(), 70);
    EXPECT_EQ(cycle().Target(), 120);
    EXPECT_EQ(title(), QStringLiteral("Work 50s"));
    EXPECT_EQ(before, QStringLiteral("Work 51s")); // the title lags one second behind the count
}

TEST_F(Engine, ToggleAndResetAnnounceNothingAndResumeAPausedCycle) {
    Start({"WorkMins=30", "BreakMins=10"});
    Tick(100);
    cycle().Stop();
    cycle().SetMode(false); // Reset counter
    EXPECT_TRUE(Running());
    EXPECT_EQ(cycle().Mode(), ::Cycle::ModeWork);
    EXPECT_EQ(cycle().Counter(), 0);
    EXPECT_EQ(cycle().Target(), 1800);
    cycle().Stop();
    cycle().SetMode(true); // Toggle mode
    EXPECT_TRUE(Running());
    EXPECT_EQ(cycle().Mode(), ::Cycle::ModeBreak);
    EXPECT_EQ(cycle().Target(), 600);
    EXPECT_EQ(title(), QStringLiteral("Break 10m"));
    EXPECT_TRUE(notifications.calls.isEmpty());
}

// What a period's end asks of the notification services, by the flags of
// the period that begins.
struct AnnounceCase {
    const char* name;
    QStringList settings;
    int mode; // the period that begins
    QStringList calls;
};

class Announcement : public Engine, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(Announcement, CallsTheServicesInOrder) {
    const AnnounceCase& c = GetParam();
    QStringList settings = c.settings;
    settings << "WorkMins=1"
             << "BreakMins=1";
    Start(settings);
    if (c.mode == ::Cycle::ModeWork)
        cycle().SetMode(true); // a break ends into work
    Tick(60);
    EXPECT_EQ(cycle().Mode(), c.mode);
    EXPECT_EQ(notifications.calls, c.calls);
}

// Before the preferences window is first opened, the stored sound plays
// (here none is stored: "Tink" at the volume that reads as 0).
const QString kBreakSound = QStringLiteral("PlaySound(Tink,0)");

INSTANTIATE_TEST_SUITE_P(
    Flags, Announcement,
    ::testing::Values(AnnounceCase{"Everything",
                                   {"PlayBreakSound=True", "BreakMsg=True", "BreakSpeak=True"},
                                   ::Cycle::ModeBreak,
                                   {kBreakSound, "Delay(1.5)", "Speak(" + kBreakText + ")",
                                    "MsgUser(" + kBreakText + ",true)"}},
                      AnnounceCase{
                          "NoSoundNoWait",
                          {"PlayBreakSound=False", "BreakMsg=True", "BreakSpeak=True"},
                          ::Cycle::ModeBreak,
                          {"Speak(" + kBreakText + ")", "MsgUser(" + kBreakText + ",true)"}},
                      AnnounceCase{"MessageOffSilencesSpeech",
                                   {"PlayBreakSound=True", "BreakMsg=False", "BreakSpeak=True"},
                                   ::Cycle::ModeBreak,
                                   {kBreakSound}},
                      AnnounceCase{"NoSpeech",
                                   {"PlayBreakSound=true", "BreakMsg=TRUE", "BreakSpeak=False"},
                                   ::Cycle::ModeBreak,
                                   {kBreakSound, "MsgUser(" + kBreakText + ",true)"}},
                      AnnounceCase{"CustomText",
                                   {"PlayBreakSound=False", "BreakMsg=True", "BreakSpeak=True",
                                    "BreakCustom=Stretch = good"},
                                   ::Cycle::ModeBreak,
                                   {"Speak(Stretch = good)", "MsgUser(Stretch = good,true)"}},
                      AnnounceCase{"NothingAtAll", {}, ::Cycle::ModeBreak, {}},
                      AnnounceCase{"WorkUsesTheWorkKeys",
                                   {"PlayWorkSound=True", "WorkMsg=True", "WorkSpeak=True",
                                    "PlayBreakSound=False", "BreakMsg=False"},
                                   ::Cycle::ModeWork,
                                   {"PlaySound(Tink,0)", "Delay(1.5)", "Speak(" + kWorkText + ")",
                                    "MsgUser(" + kWorkText + ",true)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The preferences window stores a sound as soon as the user picks it
// (test_prefswindow), so the stored one is what plays.
TEST_F(Engine, TheStoredSoundPlaysAsThePreferencesOfferIt) {
    struct {
        const char* stored;
        const char* volume;
        const char* played;
    } cases[] = {{"Glass", "35", "PlaySound(Glass,35)"},
                 {"glass", "150", "PlaySound(Glass,50)"},
                 {"", "", "PlaySound(Tink,0)"},
                 {"Nonsuch", "0", "PlaySound(,0)"}};
    for (const auto& c : cases) {
        Start({"WorkMins=1", "PlayBreakSound=True",
               QStringLiteral("BreakSound=") + QLatin1String(c.stored),
               QStringLiteral("BreakVolume=") + QLatin1String(c.volume)});
        Tick(60);
        EXPECT_EQ(notifications.calls, QStringList({c.played})) << c.stored;
    }
}

// The engine on a clock the test moves: the timer sleeps through ticks that
// change nothing visible, and whatever reads or changes the cycle sees the
// true count all the same.
class CycleOnAClock : public ::testing::Test {
protected:
    void Start(const QStringList& lines) {
        engine.Start(lines);
        cycle = engine.cycle.get();
    }

    CycleEngine engine;
    FakeClock& clock = engine.clock;
    RecordingNotifications& notifications = engine.notifications;
    ::Cycle* cycle = nullptr;
};

struct ClockCase {
    const char* name;
    QStringList settings;
    std::function<void(FakeClock&, ::Cycle&, RecordingNotifications&)> run;
    int mode;
    int counter;
    int target;
    const char* title;
};

const QStringList kQuiet = {"PlayWorkSound=False", "WorkMsg=False", "PlayBreakSound=False",
                            "BreakMsg=False"};

QStringList With(QStringList lines, const QStringList& more) {
    return lines << more;
}

TEST_F(CycleOnAClock, WakesOnlyForTicksThatChangeTheTitle) {
    Start(With(kQuiet, {"WorkMins=60"}));
    // Second by second, as the user sees it: whenever the timer woke, the
    // title it showed then is a new one.
    for (int second = 1; second <= 600; ++second) {
        const int wakes = clock.wakes;
        const QString before = engine.title;
        clock.Pass(1'000);
        if (clock.wakes != wakes) {
            EXPECT_NE(engine.title, before) << "woke for a quiet tick at second " << second;
        }
    }
    // And it did wake for each new minute.
    EXPECT_EQ(engine.title, QStringLiteral("Work 51m"));
    EXPECT_EQ(cycle->Counter(), 600);
}

TEST_F(CycleOnAClock, FollowsTheClockThroughEachCase) {
    const ClockCase cases[] = {
        {"AnHourEndsOnThe3600thSecond", With(kQuiet, {"WorkMins=60", "BreakMins=15"}),
         [](FakeClock& clock, ::Cycle& cycle, RecordingNotifications&) {
             clock.Pass(3'599'999);
             EXPECT_EQ(cycle.Mode(), Cycle::ModeWork);
             EXPECT_EQ(cycle.Counter(), 3599);
             clock.Pass(1);
         },
         Cycle::ModeBreak, 0, 900, "Break 15m"},
        {"ASleptPastWakeRunsOnlyTheOwedTicks", With(kQuiet, {"WorkMins=60"}),
         [](FakeClock& clock, ::Cycle& cycle, RecordingNotifications&) {
             clock.Pass(30'000);
             clock.Spend(600'000); // the machine sleeps past the planned wake
             clock.Pass(0);
             EXPECT_EQ(cycle.Counter(), 61);
             // The count goes on one period after waking.
             clock.Pass(999);
             EXPECT_EQ(cycle.Counter(), 61);
             clock.Pass(1);
         },
         Cycle::ModeWork, 62, 3600, "Work 59m"},
        // The user opens a window during the pause before the voice and
        // leaves it open for minutes: nothing the announcement waits for
        // holds the cycle, and the next switches come on their ticks.
        {"ThePauseBeforeTheVoiceHoldsNothing",
         {"WorkMins=1", "BreakMins=1", "PlayBreakSound=True", "BreakMsg=True", "BreakSpeak=True",
          "PlayWorkSound=False", "WorkMsg=False"},
         [](FakeClock& clock, ::Cycle& cycle, RecordingNotifications& notes) {
             notes.holdDelays = true;
             clock.Pass(60'000);
             EXPECT_EQ(cycle.Mode(), Cycle::ModeBreak);
             EXPECT_EQ(notes.calls, QStringList({"PlaySound(Tink,0)", "Delay(1.5)"}));
             clock.Pass(59'999);
             EXPECT_EQ(cycle.Mode(), Cycle::ModeBreak);
             EXPECT_EQ(cycle.Counter(), 59);
             clock.Pass(1);
             EXPECT_EQ(cycle.Mode(), Cycle::ModeWork);
             clock.Pass(60'000);
             EXPECT_EQ(notes.calls.filter(QStringLiteral("Delay")).size(), 2);
             // The pauses end: each voice and message comes.
             notes.RunDelayed();
             EXPECT_EQ(notes.calls.filter(QStringLiteral("Speak")).size(), 2);
             EXPECT_EQ(notes.calls.filter(QStringLiteral("MsgUser")).size(), 2);
             notes.holdDelays = false;
         },
         Cycle::ModeBreak,
         0,
         60,
         "Break 1m"},
        // The message stays up (nobody closes it): the break still lasts its
        // 60 seconds from the switch, and the next message comes.
        {"AMessageLeftUpHoldsNothing",
         {"WorkMins=1", "BreakMins=1", "PlayBreakSound=False", "BreakMsg=True", "BreakSpeak=False",
          "PlayWorkSound=False", "WorkMsg=True", "WorkSpeak=False"},
         [](FakeClock& clock, ::Cycle& cycle, RecordingNotifications& notes) {
             clock.Pass(60'000);
             EXPECT_EQ(notes.calls, QStringList({"MsgUser(" + kBreakText + ",true)"}));
             clock.Pass(59'999);
             EXPECT_EQ(cycle.Mode(), Cycle::ModeBreak);
             clock.Pass(1);
             EXPECT_EQ(notes.calls, QStringList({"MsgUser(" + kBreakText + ",true)",
                                                 "MsgUser(" + kWorkText + ",true)"}));
         },
         Cycle::ModeWork,
         0,
         60,
         "Work 1m"},
        {"APauseAfterQuietTicksKeepsTheTrueCount", With(kQuiet, {"WorkMins=60"}),
         [](FakeClock& clock, ::Cycle& cycle, RecordingNotifications&) {
             clock.Pass(30'500);
             cycle.Stop();
             clock.Pass(100'000);
             EXPECT_EQ(cycle.Counter(), 30);
         },
         Cycle::ModeWork, 30, 3600, "Paused"},
        {"AResumeGoesOnWhereThePauseStopped", With(kQuiet, {"WorkMins=60"}),
         [](FakeClock& clock, ::Cycle& cycle, RecordingNotifications&) {
             clock.Pass(30'500);
             cycle.Stop();
             clock.Pass(100'000);
             cycle.Resume();
             clock.Pass(1'000);
         },
         Cycle::ModeWork, 31, 3600, "Work 1h "},
        {"APostponeAfterQuietTicksCountsFromTheTrueCount", With(kQuiet, {"WorkMins=60"}),
         [](FakeClock& clock, ::Cycle& cycle, RecordingNotifications&) {
             clock.Pass(30'500);
             cycle.DoPostpone(5);
             EXPECT_EQ(cycle.Counter(), 30);
             clock.Pass(60'000); // the postponed title goes on minute by minute
         },
         Cycle::ModeWork, 90, 3900, "Work 1h 4m"},
        {"AResetAfterQuietTicksStartsFromNothing", With(kQuiet, {"WorkMins=60"}),
         [](FakeClock& clock, ::Cycle& cycle, RecordingNotifications&) {
             clock.Pass(30'500);
             cycle.SetMode(false);
             EXPECT_EQ(cycle.Counter(), 0);
             clock.Pass(1'000);
         },
         Cycle::ModeWork, 1, 3600, "Work 1h "},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.settings);
        c.run(clock, *cycle, notifications);
        EXPECT_EQ(cycle->Mode(), c.mode);
        EXPECT_EQ(cycle->Counter(), c.counter);
        EXPECT_EQ(cycle->Target(), c.target);
        EXPECT_EQ(engine.title, QLatin1String(c.title));
    }
}

// The timer alone on a clock the test moves, ticking each second.
class CycleTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&timer, &CycleTimer::Action, [this] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            if (duringTick)
                duringTick();
            --depth;
            timer.RestartCountdown();
        });
    }

    FakeClock clock;
    CycleTimer timer{&clock};
    int ticks = 0;
    int depth = 0;
    int deepest = 0;
    std::function<void()> duringTick;
};

TEST_F(CycleTimerTest, SleepsThroughQuietTicksAndCatchesUpBeforeAPause) {
    // Every tick is quiet: the timer has no reason to wake.
    timer.SetQuietTicks([] { return 1000; });
    timer.SetRepeating();
    clock.Pass(5'500);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(clock.wakes, 0);
    timer.SwitchOff(); // a pause first counts the seconds that passed
    EXPECT_EQ(ticks, 5);
    clock.Pass(10'000);
    EXPECT_EQ(ticks, 5) << "ticked while off";
}

TEST_F(CycleTimerTest, ATickIsNotReenteredWhileItsWindowIsUp) {
    duringTick = [this] {
        if (ticks != 1)
            return;
        // Like a message window: a nested event loop that runs for many
        // periods, while the user pauses and resumes from the menu.
        timer.SwitchOff();
        timer.SetRepeating();
        timer.CatchUp();
        clock.Pass(60'000);
    };
    timer.SetRepeating();
    clock.Pass(1'000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(deepest, 1);
    // The next tick comes a full period after the long one ended.
    clock.Pass(999);
    EXPECT_EQ(ticks, 1);
    clock.Pass(1);
    EXPECT_EQ(ticks, 2);
    clock.Pass(1'000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(deepest, 1);
}

TEST_F(CycleTimerTest, NoTickAfterSwitchingOffInsideATick) {
    duringTick = [this] {
        timer.SwitchOff();
    }; // the user paused while the tick ran
    timer.SetRepeating();
    clock.Pass(10'000);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(timer.IsOff());
}

} // namespace
