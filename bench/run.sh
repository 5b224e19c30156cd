#!/usr/bin/env bash
# Builds the program and prints its start-up, timing and resource figures.
# Takes about two and a half minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target startbench -j "$(nproc)"
exec "$here/build/bin/startbench"
