#!/bin/sh
# Kills a saving program and the program's first start at random moments
# and counts what the file looked like after each kill.
#
#   scripts/killtest.sh [RUNS] [SEED]
#
# RUNS kills of each kind (default 1000; the ordinary suite does 40 of the
# save loop and 50 first starts). Each run prints its seed; giving it as SEED
# replays the same delays before each kill. Uses the normal build in build/.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-1000}
if [ -n "${2:-}" ]; then export ORVANTI_KILL_SEED="$2"; fi
cmake --build build -j2 --target test_killsaves saveloop orvanti-dozel
ORVANTI_KILL_RUNS=$runs QT_QPA_PLATFORM=offscreen ./build/bin/test_killsaves
