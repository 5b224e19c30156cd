/*
 * Converts colours to and from the "#RRGGBB" text form. Write prints each component as two
 * upper-case hexadecimal digits. Read drops one "#" and folds up to six leading hexadecimal digits
 * into one integer, and FromInteger splits that integer back into red, green and blue.
 */
#include "base/colourtext.h"

#include <algorithm>

namespace {

int HexDigit(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

namespace ColourText {

QString Write(const QColor& colour) {
    const QColor c = colour.toRgb();
    auto pair = [](int v) {
        return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QLatin1Char('#') + pair(c.red()) + pair(c.green()) + pair(c.blue());
}

QColor Read(const QString& text) {
    QString s = text;
    const qsizetype hash = s.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        s.remove(hash, 1);
    // Six digits are a whole colour; reading on would push red past 255.
    int n = 0;
    for (qsizetype i = 0; i < s.size() && i < 6; ++i) {
        const int d = HexDigit(s.at(i));
        if (d < 0)
            break;
        n = n * 16 + d;
    }
    return FromInteger(n);
}

QColor FromInteger(int value) {
    const int n = std::clamp(value, 0, 0xFFFFFF);
    // For 0x81EEFF (8515327): red is 129, green is (8515327 - 8454144) / 256 = 238, and blue is
    // the remaining 255.
    const int red = n / 65536;
    const int green = (n - red * 65536) / 256;
    const int blue = n - red * 65536 - green * 256;
    return QColor(red, green, blue);
}

} // namespace ColourText
