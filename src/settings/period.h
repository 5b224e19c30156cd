#pragma once

#include "base/resources.h"
#include "base/translation.h"
#include "settings/prefkeys.h"
#include "settings/rowtable.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <optional>

// The kinds of period the cycle alternates. Everything that differs between
// them is in their rows (Periods), so the cycle, the title, the icon, the
// announcement and the preferences' pages read it from one place.
enum class Period { Work, Break };

// What the settings hold for one kind of period.
struct PeriodKeys {
    PrefKeys::Key minutes;   // its length
    PrefKeys::Key playSound; // whether a sound announces it
    PrefKeys::Key sound;
    PrefKeys::Key volume;
    PrefKeys::Key message;   // whether a message announces it
    PrefKeys::Key custom;    // the user's text for the message
    PrefKeys::Key speak;     // whether the message is spoken
    PrefKeys::Key hasColour; // whether the message window is coloured
    PrefKeys::Key colour;
};

struct PeriodRow {
    Period period;
    // Its number as the cycle's mode (Cycle::Mode()).
    int mode;
    // The kind that follows it.
    Period next;
    // The status title while it runs, with %1 for the time left (English,
    // shown in the user's language).
    const char* title;
    // The message at its start when the user has no text of their own
    // (English, shown in the user's language).
    const char* standardMessage;
    // The status icon's picture while it runs.
    QImage (*picture)();
    PeriodKeys keys;
};

// One row per kind of period, in the order of Period.
// clang-format off
inline constexpr std::array<PeriodRow, 2> Periods{{
    {Period::Work, 1, Period::Break,
     //: The status title while a work period runs. %1 is the time left: "59m",
     //: "1h 30m", "2h" or, in the last minute, "45s". The panel has little room.
     //: The number on the icon does not come from this text: any wording is safe.
     //: Name the mode with the word of the preferences' "Work" tab.
     QT_TRANSLATE_NOOP("OrvantiDozel", "Work %1"),
     QT_TRANSLATE_NOOP("OrvantiDozel", "Break time is over, you can start using the computer again."),
     &Pictures::NSIconW,
     {PrefKeys::Key::WorkMins, PrefKeys::Key::PlayWorkSound, PrefKeys::Key::WorkSound,
      PrefKeys::Key::WorkVolume, PrefKeys::Key::WorkMsg, PrefKeys::Key::WorkCustom,
      PrefKeys::Key::WorkSpeak, PrefKeys::Key::WorkMsgHasColour, PrefKeys::Key::WorkMsgColour}},
    {Period::Break, 2, Period::Work,
     //: The status title during a break. %1 is the time left: "15m", "1h 30m" or,
     //: in the last minute, "45s". The panel has little room. Name the mode with
     //: the word of the preferences' "Break" tab.
     QT_TRANSLATE_NOOP("OrvantiDozel", "Break %1"),
     QT_TRANSLATE_NOOP("OrvantiDozel", "Time to take a break from this computer!"),
     &Pictures::NSIconB,
     {PrefKeys::Key::BreakMins, PrefKeys::Key::PlayBreakSound, PrefKeys::Key::BreakSound,
      PrefKeys::Key::BreakVolume, PrefKeys::Key::BreakMsg, PrefKeys::Key::BreakCustom,
      PrefKeys::Key::BreakSpeak, PrefKeys::Key::BreakMsgHasColour, PrefKeys::Key::BreakMsgColour}},
}};
// clang-format on

// Each row sits at its kind's place, so a kind finds its row directly.
static_assert(RowsInIdOrder(Periods, &PeriodRow::period, Period(Periods.size())),
              "the period rows follow the order of Period");

constexpr const PeriodRow& RowOf(Period period) {
    return Periods[std::size_t(period)];
}

// The kind of period of the cycle's mode; nothing for the mode before the
// first period (-1) or any other number.
constexpr std::optional<Period> PeriodOfMode(int mode) {
    for (const PeriodRow& row : Periods) {
        if (row.mode == mode)
            return row.period;
    }
    return std::nullopt;
}
