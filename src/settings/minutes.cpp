#include "settings/minutes.h"

namespace Minutes {

QString MinsToHM(int minutes) {
    if (qint64(minutes) * 60 <= 0)
        return QStringLiteral("?");
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    QString text;
    if (hours > 0)
        text += QString::number(hours) + QStringLiteral("h ");
    if (rest > 0)
        text += QString::number(rest) + QLatin1Char('m');
    return text;
}

} // namespace Minutes
