#!/usr/bin/env bash
# Shows the program on KDE Plasma's panel, on demand (Plasma is about 650 MB
# of packages, too heavy for the test suite): installs the Plasma desktop
# shell and the KDE daemon when missing, starts them on a private X display
# with buses of their own (the tray's watcher is a module of the daemon),
# starts the built program with a 58-minute work period and, half a minute
# later, saves a screenshot of the screen and of the panel's right end, where
# the tray is, to plasma-screen.png and plasma-tray.png in the build folder.
#
#   ./scripts/plasma.sh [build folder]    (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
program=$build/bin/orvanti-dozel
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
if ! command -v plasmashell >/dev/null || ! command -v kded5 >/dev/null ||
    [ ! -d /usr/share/plasma/shells/org.kde.plasma.desktop ]; then
    sudo=; [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends \
        plasma-desktop plasma-workspace kded5 xvfb xauth dbus imagemagick
fi

root=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root/home" "$root/config/Orvanti" "$root/runtime" "$root/data" "$root/cache"
chmod 700 "$root/runtime"
export HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_RUNTIME_DIR=$root/runtime \
    XDG_DATA_HOME=$root/data XDG_CACHE_HOME=$root/cache
export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 XDG_SESSION_TYPE=x11
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
# Xvfb has no graphics card: the shell's scene is drawn in software.
export QT_QUICK_BACKEND=software

# A free display, chosen by the server itself.
Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp > "$root/display" &
pids+=($!)
for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$root/display")

# The session bus on the standard configuration, so that services activate;
# a second one stands in for the system bus.
start_bus() {
    local pid
    { read -r address; read -r pid; } < <(dbus-daemon --session --fork --print-address=1 \
        --print-pid=1)
    pids+=("$pid")
}
start_bus
export DBUS_SESSION_BUS_ADDRESS=$address
start_bus
export DBUS_SYSTEM_BUS_ADDRESS=$address

# The watcher is a module of the KDE daemon, which a Plasma session starts
# before the shell.
kded5 > "$root/kded5.log" 2>&1 &
pids+=($!)
plasmashell --no-respawn > "$root/plasmashell.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null |
        grep -q true && break
    sleep 0.1
done

printf '%s\n' FirstTime=False ShowPrefsOnStart=False WorkMins=58 BreakMins=10 \
    PlayWorkSound=False PlayBreakSound=False WorkMsg=False BreakMsg=False \
    > "$XDG_CONFIG_HOME/Orvanti/orvanti-dozel.prefs"
"$program" &
pids+=($!)
sleep 30   # a person's look, not a test: give the panel time to draw the item
if ! dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q true; then
    echo "no StatusNotifierWatcher on the bus; the shell's and the daemon's last words:" >&2
    tail -n 20 "$root/plasmashell.log" "$root/kded5.log" >&2
fi
import -window root "$root/screen.png"
cp "$root/screen.png" "$build/plasma-screen.png"
cp "$root/plasmashell.log" "$build/plasmashell.log"
convert "$root/screen.png" -gravity SouthEast -crop 400x60+0+0 +repage "$build/plasma-tray.png"
echo "saved $build/plasma-tray.png (the right end of the panel) and plasma-screen.png"
