// libFuzzer target: the colour well's text form.

#include "properties.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A well is a widget: it needs an application, on no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string broken = FuzzProperties::CheckColourText(text);
    if (!broken.empty()) {
        std::fprintf(stderr, "colour text: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
