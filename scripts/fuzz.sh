#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for a while.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 60); TARGETs among fuzz_settings, fuzz_colour,
# fuzz_bus and fuzz_audio (default all four; fuzz_bus starts its own
# dbus-daemon). The build goes to build-fuzz/; each target's
# growing corpus to build-fuzz/corpus/<target>, seeded from fuzz/corpus/.
# An input that breaks a check is saved under build-fuzz/crashes/<target>/:
# copy it into fuzz/corpus/<kind>/ so the ordinary test suite keeps it.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-fuzz_settings fuzz_colour fuzz_bus fuzz_audio}
build=build-fuzz

if [ ! -f "$build/CMakeCache.txt" ]; then
  CCACHE_BASEDIR=$PWD cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DENABLE_FUZZING=ON \
    -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$build" -j2 --target $targets

status=0
for target in $targets; do
  case $target in
    fuzz_settings) kind=settings ;;
    fuzz_colour) kind=colour ;;
    fuzz_bus) kind=bus ;;
    fuzz_audio) kind=audio ;;
    *) echo "unknown target $target" >&2; exit 2 ;;
  esac
  corpus=$build/corpus/$target
  crashes=$build/crashes/$target
  mkdir -p "$corpus" "$crashes"
  log=$build/$target.log
  echo "== $target for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$build/bin/$target" \
      -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
      "$corpus" "fuzz/corpus/$kind" >"$log" 2>&1; then
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  echo "executions: ${runs:-?}"
  echo "corpus: $(find "$corpus" -type f | wc -l) inputs"
  echo "crashes: $(find "$crashes" -type f | wc -l) (in $crashes)"
done
exit $status
