#!/usr/bin/env bash
# Sets up a Debian 12 machine (missing packages), builds, and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target orvanti-dozel -j "$(nproc)"
exec "$here/build/bin/orvanti-dozel"
