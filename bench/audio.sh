#!/usr/bin/env bash
# Builds the program and prints how soon the message window follows a
# period's switch (with both cores busy, and without an audio server) and the
# program's memory at idle and after the announcements, also with 1 MB texts.
# About a minute per announcement. Usage: bench/audio.sh [announcements]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target audiobench -j "$(nproc)"
exec "$here/build/bin/audiobench" "$@"
