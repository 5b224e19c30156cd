#!/usr/bin/env bash
# Sets up a Debian 12 machine (missing packages), builds the program and its
# tests twice (normal, and with the address and undefined-behaviour
# sanitizers) and runs every test in both builds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# The end-to-end tests spend most of their time waiting for real periods to
# end (a work minute, a break minute), each on a desktop of its own, so six
# tests for each processor run at a time.
tests=$((jobs * 6))
# Each step's time is printed as it ends, from the script's start.
began=$(date +%s)
step() { echo "== $1 (at $(($(date +%s) - began)) s)"; }
"$here/scripts/setup.sh" test
step "packages ready"
# A compiler cache, where the machine has one, makes a second run quick.
cache=()
if command -v ccache >/dev/null 2>&1; then
    cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    # Paths below the checkout are hashed as relative ones, so that another
    # clone of the same sources finds them too.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    # The precompiled headers are cached too.
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros,include_file_mtime,include_file_ctime"
fi

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${cache[@]}" >/dev/null
cmake --build "$here/build" -j "$jobs"
step "the normal build built"

# The sanitizer build runs the normal build's resource makers (pictures,
# sounds, the manual) rather than build them again, and that build's
# end-to-end test programs against its own program.
cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DENABLE_SANITIZERS=ON \
    -DTOOLS_FROM="$here/build/tools" -DE2E_FROM="$here/build/bin" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${cache[@]}" >/dev/null
# It compiles while the normal build's tests run, since those mostly wait on
# real minutes; at the lowest priority, so that the tests, some of which time
# the program, keep the processor time they need.
sanitize_log="$here/build-sanitize/build.log"
nice -n 19 cmake --build "$here/build-sanitize" -j "$jobs" >"$sanitize_log" 2>&1 &
sanitize_build=$!

normal=0
ctest --test-dir "$here/build" --output-on-failure -j "$tests" || normal=$?
step "the normal build's tests ran"

echo "== the sanitizer build"
built=0
wait "$sanitize_build" || built=$?
step "the sanitizer build built"
cat "$sanitize_log"
if [ "$built" -ne 0 ]; then
    echo "the sanitizer build failed" >&2
    exit "$built"
fi
# The tests that listen to real sound and speech, the window managers' and
# the Wayland compositors' tables but for a cell of each way the message
# stays above, and the windows left open over the cycle for real minutes ran
# in the normal build.
sanitized=0
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$here/build-sanitize" --output-on-failure -j "$tests" \
    -LE "listening|windowmanagers|compositors|realminutes" || sanitized=$?
step "the sanitizer build's tests ran"
if [ "$normal" -ne 0 ]; then
    echo "the normal build's tests failed (see above)" >&2
    exit "$normal"
fi
exit "$sanitized"
