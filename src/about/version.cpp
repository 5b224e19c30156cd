#include "about/version.h"

#include "buildinfo.h"
#include "platform/shell.h"

namespace Version {

QString GetVersionStr() {
    return GetVersionStr(ORVANTI_VERSION_MAJOR, ORVANTI_VERSION_MINOR);
}

QString GetVersionStr(int major, int minor) {
    return QString::number(major) + QLatin1Char('.') +
           QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
}

// The build settings are UTF-8 text (the copyright line holds a "©").
QString CopyrightNotice() {
    return QString::fromUtf8(ORVANTI_COPYRIGHT);
}

QString SupportEmail() {
    return QString::fromUtf8(ORVANTI_EMAIL);
}

QString WebsiteHost() {
    return QString::fromUtf8(ORVANTI_WEBSITE);
}

QUrl WebsiteUrl() {
    return QUrl(QStringLiteral("https://") + WebsiteHost());
}

void OpenWebsite() {
    // The browser reports nothing back; neither does the command.
    SupShell::OpenUrl(WebsiteUrl());
}

} // namespace Version
