#!/bin/sh
# Kills a saving program and the program's first start at random moments
# and counts what the file looked like after each kill.
#
#   scripts/killtest.sh [RUNS]
#
# RUNS kills of each kind (default 1000; the ordinary suite does 200 of the
# save loop and 100 first starts). Uses the normal build in build/.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-1000}
cmake --build build -j2 --target test_killsaves saveloop orvanti-dozel
ORVANTI_KILL_RUNS=$runs QT_QPA_PLATFORM=offscreen ./build/bin/test_killsaves
