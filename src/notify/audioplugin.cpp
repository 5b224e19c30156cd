/*
 * Finds and loads the sound and speech plug-in once and hands out its table of functions. g_tried
 * keeps a failed load from being tried again. UseLinked sets the table directly, so no loading is
 * ever tried.
 */
#include "notify/audioplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace AudioPlugin {

namespace {
const AudioFunctions* g_functions = nullptr;
bool g_tried = false;
} // namespace

QString Path() {
    // The plug-in is looked for relative to the executable: a program in /opt/x/bin looks in
    // /opt/x/lib/orvanti-dozel; cleanPath resolves the "..".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/orvanti-dozel/orvanti-dozel-audio.so"));
}

const AudioFunctions* Functions() {
    if (g_functions || g_tried)
        return g_functions;
    g_tried = true;
    // Kept loaded for the rest of the run: sounds play on after a call.
    QLibrary library(Path());
    library.setLoadHints(QLibrary::PreventUnloadHint);
    using Entry = const AudioFunctions* (*)();
    if (auto entry = reinterpret_cast<Entry>(library.resolve("orvanti_audio_functions")))
        g_functions = entry();
    else
        qWarning("orvanti-dozel: sound and speech are unavailable: %s",
                 qPrintable(library.errorString()));
    return g_functions;
}

void UseLinked(const AudioFunctions* functions) {
    g_functions = functions;
    g_tried = true;
}

} // namespace AudioPlugin
