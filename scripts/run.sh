#!/usr/bin/env bash
# Sets up a Debian 12 machine (missing packages), builds, and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" build
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$here/build" --target orvanti-dozel -j "$(nproc)"
exec "$here/build/bin/orvanti-dozel"
