#pragma once

#include "settings/prefkeys.h"

#include <QList>
#include <QString>
#include <utility>

// What the save loop stores at a given save: every key of the table, with
// the first-run defaults on even saves and other values on odd ones, and the
// save's number.
inline QList<std::pair<QString, QString>> SaveLoopValues(int generation) {
    QList<std::pair<QString, QString>> values;
    for (const PrefKey& key : PrefKeys::All()) {
        QString value = QLatin1String(key.firstRunDefault);
        if (generation % 2 != 0)
            value = value.isEmpty() ? QStringLiteral("changed by save %1").arg(generation)
                                    : value + QStringLiteral("-odd");
        values.append({QLatin1String(key.name), value});
    }
    values.append({QStringLiteral("Generation"), QString::number(generation)});
    return values;
}
