#include "settings/minutes.h"

#include "base/translation.h"

namespace Minutes {

namespace {

//: A duration in hours and minutes, in the status title ("Work 1h 30m") and
//: beside the preferences' period sliders. %1 is the hours, %2 the minutes.
//: Write the hours as "%1h" does, with the same spacing.
constexpr const char* kHoursMinutes = QT_TRANSLATE_NOOP("OrvantiDozel", "%1h %2m");
//: A duration in whole hours, in the status title ("Work 2h") and beside the
//: preferences' period sliders. %1 is the hours.
constexpr const char* kHours = QT_TRANSLATE_NOOP("OrvantiDozel", "%1h");
//: A duration in minutes, in the status title ("Work 59m") and beside the
//: preferences' period sliders. %1 is the minutes.
constexpr const char* kMinutes = QT_TRANSLATE_NOOP("OrvantiDozel", "%1m");

} // namespace

QString MinsToHM(int minutes) {
    if (qint64(minutes) * 60 <= 0)
        return QStringLiteral("?");
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours > 0 && rest > 0)
        return Tr(kHoursMinutes).arg(QString::number(hours), QString::number(rest));
    // Whole hours end with the blank that parts them from the minutes
    // elsewhere ("2h ").
    if (hours > 0)
        return Tr(kHours).arg(hours) + QLatin1Char(' ');
    return Tr(kMinutes).arg(rest);
}

} // namespace Minutes
