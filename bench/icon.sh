#!/usr/bin/env bash
# Builds the program and prints what the time in its status icon costs:
# drawing per refresh, and CPU time and wakeups while it waits, with and
# without the time, beside the other break reminders that are installed.
# Takes about two and a half minutes (the idle stretch is the argument, in
# seconds, 120 by default).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target iconbench -j "$(nproc)"
exec "$here/build/bin/iconbench" "$@"
