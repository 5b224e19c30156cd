#include "platform/activationtoken.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>
#include <utility>

namespace ActivationToken {

namespace {

// The latest token from the panel.
QString g_token;
// The environment entry that hands a token to the toolkit, which reads it
// from XDG_ACTIVATION_TOKEN when it activates a window and then removes it.
// The entry's text is ours: putenv keeps a pointer to it, and it is freed
// only after its successor has replaced it. setenv would instead leave a
// copy of every value behind for the rest of the run.
QByteArray g_entry;

} // namespace

void Keep(const QString& token) {
    g_token = token;
}

QString Latest() {
    return g_token;
}

void HandOver() {
    const QString token = std::exchange(g_token, QString());
    if (token.isEmpty() || QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    QByteArray entry = QByteArrayLiteral("XDG_ACTIVATION_TOKEN=") + token.toUtf8();
    if (::putenv(entry.data()) == 0)
        g_entry = std::move(entry);
}

} // namespace ActivationToken
