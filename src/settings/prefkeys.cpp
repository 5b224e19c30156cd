#include "settings/prefkeys.h"

#include "settings/prefstore.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>

namespace PrefKeys {

std::span<const PrefKey> All() {
    return Table;
}

QString Name(KeyName key) {
    return QLatin1String(Row(key.key).name);
}

bool WriteFirstRunDefaults(QString* reason) {
    QList<std::pair<Key, QString>> defaults;
    for (const PrefKey& row : Table)
        defaults.append({row.key, QLatin1String(row.firstRunDefault)});
    return PutAll(defaults, reason);
}

bool IsSet(const QString& text) {
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString FlagText(bool set) {
    return set ? QStringLiteral("True") : QStringLiteral("False");
}

int ToNumber(const QString& text) {
    // sign, digits [. digits] [e [sign] digits], after leading blanks; the
    // value is worked out on the digits themselves, so no rounding and no
    // locale's decimal point comes into it.
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digitAt = [&](qsizetype at) {
        return at < n && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9');
    };
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    std::string digits; // the integer and fraction digits, without the point
    qsizetype fractionDigits = 0;
    while (digitAt(i))
        digits.push_back(char(text.at(i++).unicode()));
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (digitAt(i)) {
            digits.push_back(char(text.at(i++).unicode()));
            ++fractionDigits;
        }
    }
    if (digits.empty())
        return 0;
    // An exponent counts only when a digit follows the "e" and its sign.
    qint64 exponent = 0;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype at = i + 1;
        bool negativeExponent = false;
        if (at < n && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
            negativeExponent = text.at(at++) == QLatin1Char('-');
        while (digitAt(at)) {
            exponent = std::min<qint64>(exponent * 10 + text.at(at++).digitValue(), 1'000'000);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    // The whole number: the digits shifted by the exponent, the fraction cut.
    const qint64 shift = exponent - fractionDigits;
    if (shift < 0) {
        const qint64 keep = qint64(digits.size()) + shift;
        digits.resize(keep > 0 ? std::size_t(keep) : 0);
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    digits.erase(0, first);
    const qint64 length = qint64(digits.size()) + std::max<qint64>(shift, 0);
    const int end = negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    if (length > 10)
        return end;
    digits.append(std::size_t(std::max<qint64>(shift, 0)), '0');
    const qint64 magnitude = std::stoll(digits);
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return end;
    return int(value);
}

QString Text(KeyName key) {
    return SupPrefs::GetPref(Name(key));
}

bool Put(KeyName key, const QString& value) {
    return SupPrefs::PutPref(Name(key), value);
}

bool PutAll(const QList<std::pair<Key, QString>>& values, QString* reason) {
    QList<std::pair<QString, QString>> named;
    for (const auto& [key, value] : values)
        named.append({Name(key), value});
    return SupPrefs::PutPrefs(named, reason);
}

bool Flag(KeyName key) {
    return IsSet(Text(key));
}

int Number(KeyName key) {
    return NumberFrom(key, Text(key));
}

int NumberFrom(KeyName key, const QString& text) {
    const PrefKey& row = Row(key.key);
    const int value = ToNumber(text);
    return (value < row.minimum || value > row.maximum) ? row.fallback : value;
}

QString SoundName(KeyName key) {
    const QString stored = Text(key);
    return stored.isEmpty() ? QLatin1String(DefaultSound) : stored;
}

} // namespace PrefKeys
