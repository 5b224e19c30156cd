#include "app/title.h"
#include "app/cyclemodes.h"
#include "base/translation.h"
#include "settings/minutes.h"
#include "settings/period.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>

namespace Title {

namespace {

//: The seconds left in the last minute of a period, in the status title
//: ("Work 45s"). Keep it short: the panel has little room.
constexpr const char* kSecondsLeft = QT_TRANSLATE_NOOP("OrvantiDozel", "%1s");

// The minutes left, rounded up, once more than the last minute is left.
int MinutesLeft(int secondsLeft) {
    return (secondsLeft + 59) / 60;
}

// The period a state shows: a running state before the first period shows
// as a break.
const PeriodRow& ShownPeriod(const CycleState& state) {
    return RowOf(PeriodOfMode(state.mode).value_or(Period::Break));
}

} // namespace

QString MenuTitle(const CycleState& state) {
    if (!state.running)
        //: Status title while the cycle is paused. Keep it short.
        return Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Paused"));
    const QString left = state.secondsLeft <= 59
                             ? Tr(kSecondsLeft).arg(state.secondsLeft)
                             : Minutes::MinsToHM(MinutesLeft(state.secondsLeft));
    return Tr(ShownPeriod(state).title).arg(left);
}

QString LabelGuide() {
    // Each period's title at the widest its time is written (hours and
    // minutes, the most whole hours, minutes, seconds), and the paused one.
    // Ties go to the first: the last period's (the break's) hours and
    // minutes.
    QStringList titles;
    for (auto period = Periods.crbegin(); period != Periods.crend(); ++period) {
        for (const int left : {9 * 3600 + 59 * 60, 10 * 3600, 59 * 60, 59})
            titles << MenuTitle({period->mode, true, left});
    }
    titles << MenuTitle({});
    const QFontMetrics metrics(QGuiApplication::font());
    return *std::max_element(titles.cbegin(), titles.cend(),
                             [&](const QString& a, const QString& b) {
                                 return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
                             });
}

CycleState Shown(const CycleState& state) {
    if (!state.running)
        return {-1, false, 0};
    const int left = state.secondsLeft;
    return {ShownPeriod(state).mode, true, left <= 59 ? left : MinutesLeft(left) * 60};
}

QString IconTime(const CycleState& state) {
    // The number is a picture of a few pixels, not text to read: its digits
    // and its h and s marks are the same in every language, and no
    // translation of the title can change them.
    if (!state.running || state.secondsLeft < 0)
        return {};
    if (state.secondsLeft <= 59)
        return QString::number(state.secondsLeft) + QLatin1Char('s');
    const int minutes = MinutesLeft(state.secondsLeft);
    if (minutes < 60)
        return QString::number(minutes);
    return QString::number(minutes / 60) + QLatin1Char('h');
}

} // namespace Title
