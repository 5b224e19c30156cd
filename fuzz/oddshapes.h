#pragma once

// D-Bus argument shapes that the program's own types do not cover: what a
// buggy or hostile client may send instead. The bus fuzz target and the
// end-to-end bus test marshal them the way the toolkit sends them.

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct IntPair {
    int a = 0;
    int b = 0;
};
struct IntString {
    int a = 0;
    QString b;
};
struct ThreeStrings {
    QString a, b, c;
    uint d = 0;
};

Q_DECLARE_METATYPE(IntPair)
Q_DECLARE_METATYPE(IntString)
Q_DECLARE_METATYPE(ThreeStrings)

inline QDBusArgument& operator<<(QDBusArgument& arg, const IntPair& v) {
    arg.beginStructure();
    arg << v.a << v.b;
    arg.endStructure();
    return arg;
}
inline const QDBusArgument& operator>>(const QDBusArgument& arg, IntPair& v) {
    arg.beginStructure();
    arg >> v.a >> v.b;
    arg.endStructure();
    return arg;
}
inline QDBusArgument& operator<<(QDBusArgument& arg, const IntString& v) {
    arg.beginStructure();
    arg << v.a << v.b;
    arg.endStructure();
    return arg;
}
inline const QDBusArgument& operator>>(const QDBusArgument& arg, IntString& v) {
    arg.beginStructure();
    arg >> v.a >> v.b;
    arg.endStructure();
    return arg;
}
inline QDBusArgument& operator<<(QDBusArgument& arg, const ThreeStrings& v) {
    arg.beginStructure();
    arg << v.a << v.b << v.c << v.d;
    arg.endStructure();
    return arg;
}
inline const QDBusArgument& operator>>(const QDBusArgument& arg, ThreeStrings& v) {
    arg.beginStructure();
    arg >> v.a >> v.b >> v.c >> v.d;
    arg.endStructure();
    return arg;
}

// Registers the shapes above and the other containers the tests send.
inline void RegisterOddShapes() {
    qDBusRegisterMetaType<IntPair>();
    qDBusRegisterMetaType<QList<IntPair>>();
    qDBusRegisterMetaType<IntString>();
    qDBusRegisterMetaType<QList<IntString>>();
    qDBusRegisterMetaType<ThreeStrings>();
    qDBusRegisterMetaType<QList<ThreeStrings>>();
    qDBusRegisterMetaType<QList<QList<int>>>();
    qDBusRegisterMetaType<QList<QStringList>>();
    qDBusRegisterMetaType<QMap<int, QString>>();
    qDBusRegisterMetaType<QList<bool>>();
    qDBusRegisterMetaType<QList<uint>>();
}
