// A program that does nothing but save the settings, over and over, for the
// kill test: each save stores every key of the table with values of one of
// two sets, and the save's number under "Generation".

#include "saveloopvalues.h"
#include "settings/prefstore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int generation = 1;; ++generation)
        SupPrefs::PutPrefs(SaveLoopValues(generation));
}
