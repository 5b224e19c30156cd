#!/usr/bin/env bash
# Builds the program and prints its memory and its audio helper's while it
# speaks a long break text (100,000 characters unless told otherwise), how
# long Quit takes then, and whether the helper went with it.
# Takes about two minutes. Usage: bench/speech.sh [characters] [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target speechbench -j "$(nproc)"
exec "$here/build/bin/speechbench" "$@"
