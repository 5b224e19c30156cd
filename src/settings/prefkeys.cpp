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

namespace {

// A decimal number as written: its digits without the point, how many of
// them are the fraction's, and the exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    qint64 fractionDigits = 0;
    qint64 exponent = 0;
};

bool DigitAt(const QString& text, qsizetype at) {
    return at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9');
}

// A sign at the place, stepped over; whether it was a minus.
bool SignAt(const QString& text, qsizetype& at) {
    if (at < text.size() && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
        return text.at(at++) == QLatin1Char('-');
    return false;
}

// The exponent that starts at the place: it counts only when a digit follows
// the "e" and its sign. Its size is capped far beyond any int's digits.
qint64 ExponentAt(const QString& text, qsizetype at) {
    if (at >= text.size() || (text.at(at) != QLatin1Char('e') && text.at(at) != QLatin1Char('E')))
        return 0;
    ++at;
    const bool negative = SignAt(text, at);
    qint64 exponent = 0;
    while (DigitAt(text, at))
        exponent = std::min<qint64>(exponent * 10 + text.at(at++).digitValue(), 1'000'000);
    return negative ? -exponent : exponent;
}

// sign, digits [. digits] [e [sign] digits], after leading blanks.
Decimal ReadDecimal(const QString& text) {
    Decimal number;
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    number.negative = SignAt(text, i);
    while (DigitAt(text, i))
        number.digits.push_back(char(text.at(i++).unicode()));
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        for (; DigitAt(text, i); ++number.fractionDigits)
            number.digits.push_back(char(text.at(i++).unicode()));
    }
    if (!number.digits.empty())
        number.exponent = ExponentAt(text, i);
    return number;
}

// The whole number: the digits shifted by the exponent, the fraction cut;
// beyond the range of int, that range's end.
int WholeNumber(Decimal number) {
    std::string& digits = number.digits;
    const qint64 shift = number.exponent - number.fractionDigits;
    if (shift < 0) {
        const qint64 keep = qint64(digits.size()) + shift;
        digits.resize(keep > 0 ? std::size_t(keep) : 0);
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    digits.erase(0, first);
    const qint64 length = qint64(digits.size()) + std::max<qint64>(shift, 0);
    const int end =
        number.negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    if (length > 10)
        return end;
    digits.append(std::size_t(std::max<qint64>(shift, 0)), '0');
    const qint64 magnitude = std::stoll(digits);
    const qint64 value = number.negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return end;
    return int(value);
}

} // namespace

int ToNumber(const QString& text) {
    // The value is worked out on the digits themselves, so no rounding and
    // no locale's decimal point comes into it.
    return WholeNumber(ReadDecimal(text));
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
