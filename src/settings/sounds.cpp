/*
 * Holds the fixed list of sound names the preferences offer and maps a stored name onto one of
 * them, matching without regard to case so that the spelling returned is always the offered one.
 */
#include "settings/sounds.h"

#include "settings/prefkeys.h"

namespace Sounds {

const QStringList& Names() {
    // Built on the first call and kept, so every caller gets a reference to the same list.
    static const QStringList names{
        QStringLiteral("Basso"),     QStringLiteral("Blow"),  QStringLiteral("Bottle"),
        QStringLiteral("Frog"),      QStringLiteral("Funk"),  QStringLiteral("Glass"),
        QStringLiteral("Hero"),      QStringLiteral("Morse"), QStringLiteral("Ping"),
        QStringLiteral("Pop"),       QStringLiteral("Purr"),  QStringLiteral("Sosumi"),
        QStringLiteral("Submarine"), QStringLiteral("Tink"),  QStringLiteral("Coffee"),
        QStringLiteral("Moos")};
    return names;
}

QString Offered(const QString& stored) {
    const QString name = stored.isEmpty() ? QLatin1String(PrefKeys::DefaultSound) : stored;
    for (const QString& offered : Names()) {
        if (offered.compare(name, Qt::CaseInsensitive) == 0)
            return offered;
    }
    return QString();
}

} // namespace Sounds
