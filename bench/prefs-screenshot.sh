#!/bin/sh
# Pictures of the preferences window's two tabs and the tray item, drawn by
# the xcb platform on a private X server, for a person to compare with the
# intended layout.
#   bench/prefs-screenshot.sh [build folder] [output folder]
# Writes "Preferences Work.png", "Preferences Break.png" and "Tray.png" with
# the manual's picture taker: the window as Qt grabs it, menu bar included.
set -eu
build=${1:-build}
out=${2:-/tmp/prefs-screenshots}
mkdir -p "$out"
work=$(mktemp -d)

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# The platform given on the command line comes before the offscreen one
# that the taker sets for the build.
"$build/tools/makescreens" "$out" -platform xcb
echo "pictures in $out"
