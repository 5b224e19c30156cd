#pragma once

#include <QString>
#include <QUrl>

// What the build supplies about the program and its maker (see the top
// CMakeLists.txt): the version, the copyright notice, the support e-mail
// address and the web site.
namespace Version {

// The version as "<major>.<minor>", the minor number at least two digits:
// 1.00, 3.07, 3.12, 3.100. No fix or pre-release numbers.
QString GetVersionStr();
QString GetVersionStr(int major, int minor);

// The maker's copyright notice, one line.
QString CopyrightNotice();
// The support e-mail address, without "mailto:".
QString SupportEmail();
// The maker's web site as a bare host, without a scheme.
QString WebsiteHost();

// The address of the maker's web site: "https://" and the site's bare host.
QUrl WebsiteUrl();
// Opens the maker's web site in the default web browser.
void OpenWebsite();

} // namespace Version
