// What a translation costs: starts the built program on a private desktop
// under an English and under a German locale, in turns, and prints how soon
// its tray item appears and its memory once it waits, the median of each,
// and the German run's excess over the English one.
//
//   languagebench [runs per language]

#include "desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    double startMs = 0;
    double rssMiB = 0;
    double privateMiB = 0;
};

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Resident and private memory (from smaps_rollup), in MiB.
void MemoryOf(qint64 pid, Figures* figures) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return;
    double privateKiB = 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "Rss:")
            figures->rssMiB = parts[1].toDouble() / 1024;
        else if (parts[0] == "Private_Clean:" || parts[0] == "Private_Dirty:")
            privateKiB += parts[1].toDouble();
    }
    figures->privateMiB = privateKiB / 1024;
}

bool RunOnce(const QString& lang, const QString& language, const QString& locpath,
             Figures* figures) {
    PrivateDesktop desktop;
    QString error;
    if (!desktop.Start(&error)) {
        std::fprintf(stderr, "languagebench: %s\n", qPrintable(error));
        return false;
    }
    // A later start: no notice, no window; the program only waits.
    desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=False"});
    desktop.SetEnvironment(QStringLiteral("LANG"), lang);
    desktop.SetEnvironment(QStringLiteral("LANGUAGE"), language);
    desktop.SetEnvironment(QStringLiteral("LC_ALL"), QString());
    if (!locpath.isEmpty())
        desktop.SetEnvironment(QStringLiteral("LOCPATH"), locpath);
    QElapsedTimer clock;
    clock.start();
    if (!desktop.Launch() || !desktop.WaitForItem(20000))
        return false;
    figures->startMs = clock.nsecsElapsed() / 1e6;
    // Let the start settle: the first title, the first ticks.
    WaitUntil([] { return false; }, 3000);
    MemoryOf(desktop.ProgramPid(), figures);
    desktop.Terminate(10000);
    return true;
}

// What loading the German catalogues costs inside the program, without the
// noise of whole starts: the program's and the toolkit's, read and installed,
// then the menu's texts looked up.
double CatalogueLoadMs() {
    const QString resources = ResourceDir();
    const QString toolkit = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const char* const texts[] = {
        "Start/Pause",     "Reset counter", "Postpone 1 min",     "Postpone 5 min",
        "Postpone custom", "Toggle mode",   "Preferences",        "Help",
        "Website",         "About",         "Quit Orvanti Dozel", "Work "};
    std::vector<double> times;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer clock;
        clock.start();
        QTranslator program, qt;
        if (!program.load(QStringLiteral("orvanti-dozel_de"), resources) ||
            !qt.load(QStringLiteral("qtbase_de"), toolkit))
            return -1;
        QCoreApplication::installTranslator(&qt);
        QCoreApplication::installTranslator(&program);
        for (const char* text : texts)
            QCoreApplication::translate("OrvantiDozel", text);
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&qt);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return Median(times);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    QTemporaryDir locales;
    QProcess::execute(QStringLiteral("localedef"),
                      {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                       QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("de_DE.UTF-8"))});

    struct Language {
        const char* label;
        QString lang;
        QString language;
        std::vector<double> startMs, rssMiB, privateMiB;
    };
    // The third start tells the German locale's own cost (the C library's
    // and the toolkit's locale data, fonts for the language) from the
    // translation's: German locale, English texts.
    Language languages[] = {
        {"English (C.UTF-8)", QStringLiteral("C.UTF-8"), QString(), {}, {}, {}},
        {"German (de_DE.UTF-8)", QStringLiteral("de_DE.UTF-8"), QString(), {}, {}, {}},
        {"de_DE, LANGUAGE=en", QStringLiteral("de_DE.UTF-8"), QStringLiteral("en"), {}, {}, {}}};
    for (int run = 0; run < runs; ++run) {
        for (Language& language : languages) {
            Figures figures;
            if (!RunOnce(language.lang, language.language, locales.path(), &figures)) {
                std::fprintf(stderr, "languagebench: a %s start failed\n", language.label);
                return 1;
            }
            language.startMs.push_back(figures.startMs);
            language.rssMiB.push_back(figures.rssMiB);
            language.privateMiB.push_back(figures.privateMiB);
        }
    }
    std::printf("%-22s %14s %12s %14s   (median of %d starts)\n", "", "tray item (ms)", "RSS (MiB)",
                "private (MiB)", runs);
    for (const Language& language : languages)
        std::printf("%-22s %14.1f %12.2f %14.2f\n", language.label, Median(language.startMs),
                    Median(language.rssMiB), Median(language.privateMiB));
    const Language& en = languages[0];
    const Language& de = languages[1];
    std::printf("%-22s %+14.1f %+12.2f %+14.2f   (goal: at most +10 ms and +1 MiB)\n",
                "German - English", Median(de.startMs) - Median(en.startMs),
                Median(de.rssMiB) - Median(en.rssMiB),
                Median(de.privateMiB) - Median(en.privateMiB));
    std::printf("Loading the German catalogues in the program: %.3f ms (median of 50)\n",
                CatalogueLoadMs());
    const Language& locale = languages[2];
    std::printf("%-22s %+14.1f %+12.2f %+14.2f   (the translation alone)\n",
                "German - de_DE English", Median(de.startMs) - Median(locale.startMs),
                Median(de.rssMiB) - Median(locale.rssMiB),
                Median(de.privateMiB) - Median(locale.privateMiB));
    return 0;
}
