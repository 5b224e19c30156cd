// libFuzzer target: the colour well's text form.

#include "properties.h"
#include "runcheck.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A well is a widget: it needs an application, on no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    return FuzzProperties::RunCheck("colour text", data, size, FuzzProperties::CheckColourText);
}
