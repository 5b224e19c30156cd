#!/usr/bin/env bash
# Builds the program and prints what the time in its status icon costs:
# drawing per refresh, and CPU time and wakeups while it waits, with and
# without the time, beside the other break reminders that are installed.
#
#   bench/icon.sh [seconds [earlier]]
#
# seconds: the idle stretch, 120 by default (the run takes about a minute
# more); earlier: an earlier build of the program, or a git revision of it,
# built in a scratch worktree; measured beside this one, before and after.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target iconbench -j "$(nproc)"
seconds=${1:-120}
if [ $# -lt 2 ]; then
  exec "$here/build/bin/iconbench" "$seconds"
fi
if [ -x "$2" ] && [ -f "$2" ]; then
  exec "$here/build/bin/iconbench" "$seconds" "$2"
fi
earlier=$(mktemp -d)
cleanup() {
  git -C "$here" worktree remove --force "$earlier/tree" 2>/dev/null || true
  rm -rf "$earlier"
}
trap cleanup EXIT
git -C "$here" worktree add --detach "$earlier/tree" "$2" >/dev/null
cache=()
if command -v ccache >/dev/null 2>&1; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$earlier/tree" CCACHE_NOHASHDIR=1
fi
cmake -S "$earlier/tree" -B "$earlier/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF "${cache[@]}" >/dev/null
cmake --build "$earlier/build" --target orvanti-dozel -j "$(nproc)" >/dev/null
"$here/build/bin/iconbench" "$seconds" "$earlier/build/bin/orvanti-dozel"
