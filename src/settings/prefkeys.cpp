#include "settings/prefkeys.h"

#include "settings/prefs.h"

namespace PrefKeys {

std::span<const PrefKey> All() {
    return Table;
}

QString Name(KeyName key) {
    return QLatin1String(Row(key.key).name);
}

bool WriteFirstRunDefaults(QString* reason) {
    QList<std::pair<QString, QString>> defaults;
    for (const PrefKey& row : Table)
        defaults.append({QLatin1String(row.name), QLatin1String(row.firstRunDefault)});
    return SupPrefs::PutPrefs(defaults, reason);
}

bool IsSet(const QString& text) {
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString FlagText(bool set) {
    return set ? QStringLiteral("True") : QStringLiteral("False");
}

int ToNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString Text(KeyName key) {
    return GetPref(Name(key));
}

void Put(KeyName key, const QString& value) {
    PutPref(Name(key), value);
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
