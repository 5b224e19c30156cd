#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for a job:
#   setup.sh build   what building and running the program need (scripts/run.sh)
#   setup.sh test    that and what the tests, the package checks, the
#                    benchmarks and the fuzz targets need (the default; scripts/test.sh)
# Runs apt-get as root or through sudo. tests/setupcovers.py checks that these
# lists hold every package whose files the build and the tests use.
set -euo pipefail

# Building and running the program.
run_packages=(
  build-essential cmake pkg-config
  # the toolkit: its headers, the platform plug-ins for X11 and Wayland, and
  # libGL's and libEGL's headers that its Gui module's CMake files look for
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev libegl-dev
  # the translations: lrelease, the CMake files that run it, and the toolkit's
  # own catalogues for its dialogs
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # sound and speech: the audio server's client library, the desktop's speech
  # service's client library, sound files, the desktop's alert sound, and the
  # built-in voice, spoken when the speech service does not answer
  libpulse-dev libspeechd-dev libsndfile1-dev sound-theme-freedesktop flite1-dev
  # the window manager hints of the title-bar buttons (xcb)
  libxcb1-dev
  # the fonts the manuals and their pictures are drawn in, and the Japanese,
  # Chinese and Korean windows with them: DejaVu (already there: fontconfig
  # depends on it) and WenQuanYi Micro Hei for Japanese, Chinese (Simplified
  # and Traditional) and Korean: it has every Hangul syllable, so Korean needs
  # no font of its own (no dependencies; 1.6 MB to fetch, 5.0 MiB installed).
  # The build fails on a character that no installed font draws.
  fonts-dejavu-core fonts-wqy-microhei
)

# The tests, the Debian package's checks, the benchmarks and the fuzz targets.
# The programs the tests run are listed with their packages in
# tests/programs.txt; each of those packages is here too.
test_packages=(
  libgtest-dev clang-format
  xvfb xauth dbus pulseaudio pulseaudio-utils sox x11-utils xdotool imagemagick
  # the audio end-to-end tests start a real speech service with a voice
  speech-dispatcher speech-dispatcher-espeak-ng
  poppler-utils
  # a real window manager for the end-to-end tests of window buttons, icons
  # and the XEmbed tray
  openbox tint2
  # the Debian package: cpack's dependency scan, its checks and the manual page
  lintian appstream desktop-file-utils fakeroot dpkg-dev man-db file
  # scripts/fuzz.sh: the libFuzzer targets are built with clang
  clang libclang-rt-14-dev
  # the end-to-end tests' German locale and accessibility bus
  locales at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # real panels and a Wayland compositor for the status item's end-to-end tests
  xfce4-panel xfce4-indicator-plugin ayatana-indicator-application weston
  # which icon folders the indicator plug-in looks in
  strace
  # the message that keeps away from the user's keys: real window managers
  # (marco needs its settings schemas), a terminal to type in, window states,
  # and a screen reader whose log says what it read (the accessibility tests
  # Tab through the windows with it too)
  xfwm4 kwin-x11 mutter metacity marco mate-settings-daemon-common xterm wmctrl orca
  # the same on Wayland compositors, headless, with Xwayland: a Wayland
  # terminal, typing (wtype on sway; on KWin a tool built against the
  # Wayland client library from KDE's fake input protocol), screenshots
  # (grim), listing a compositor's globals
  sway kwin-wayland gnome-shell xwayland weston wtype grim wayland-utils
  libwayland-dev libwayland-bin plasma-wayland-protocols
  # each Wayland case runs as an ordinary user when the tests run as root
  util-linux
)

job=${1:-test}
case "$job" in
  build) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [build|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
