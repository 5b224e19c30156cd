// libFuzzer target: calls of any name, signature and body to the status item
// and its menu on a private session bus.

#include "bussurface.h"
#include "runcheck.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The menu is made of widgets: it needs an application, on no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    // What the toolkit says of refused calls would only slow the search.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    return FuzzProperties::RunCheck("bus call", data, size, FuzzProperties::CheckBusCall);
}
