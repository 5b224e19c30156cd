#!/usr/bin/env bash
# Builds the program and one of its benches, and runs that bench with the
# arguments that follow its name.
#
#   bench/run.sh [start]                    start-up, timing and resource figures
#                                           (about two and a half minutes)
#   bench/run.sh audio [announcements]      how soon the message window follows a
#                                           switch; memory after announcements
#                                           and with 1 MB texts (a minute each)
#   bench/run.sh icon [seconds [earlier]]   what the time in the status icon costs;
#                                           earlier: an earlier build of the
#                                           program, or a git revision to build
#   bench/run.sh speech [characters] [seconds]
#                                           memory while a long text is spoken,
#                                           and how soon Quit ends it all
#   bench/run.sh language [starts]          start-up and memory under a German
#                                           locale against English (a minute)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
name=${1:-start}
[ $# -gt 0 ] && shift
case "$name" in
start | audio | icon | speech | language) ;;
*)
  echo "usage: bench/run.sh [start|audio|icon|speech|language] [arguments]" >&2
  exit 2
  ;;
esac
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target "${name}bench" -j "$(nproc)"
bench="$here/build/bin/${name}bench"

# The icon bench measures an earlier program beside this one: given as a git
# revision, it is built in a scratch worktree first.
if [ "$name" = icon ] && [ $# -ge 2 ] && ! { [ -x "$2" ] && [ -f "$2" ]; }; then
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
  "$bench" "$1" "$earlier/build/bin/orvanti-dozel"
  exit
fi
exec "$bench" "$@"
