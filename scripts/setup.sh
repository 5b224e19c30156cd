#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# when any of them is missing. Runs apt-get as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  qt6-base-dev qt6-qpa-plugins libgl-dev
  # sound and speech: the audio server's client library, the desktop's speech
  # service's client library, sound files, the desktop's alert sound, and the
  # built-in voice, spoken when the speech service does not answer
  libpulse-dev libspeechd-dev libsndfile1-dev sound-theme-freedesktop
  flite1-dev
  libgtest-dev
  xvfb xauth dbus pulseaudio pulseaudio-utils sox x11-utils xdotool imagemagick
  # the audio end-to-end tests start a real speech service with a voice
  speech-dispatcher speech-dispatcher-espeak-ng
  poppler-utils
  # the window manager hints of the title-bar buttons (xcb); a real window manager
  # for the end-to-end tests of window buttons, icons and the XEmbed tray
  libxcb1-dev openbox tint2
  # the Debian package: cpack's dependency scan, its checks and the manual page
  lintian appstream desktop-file-utils fakeroot dpkg-dev man-db file
  # scripts/fuzz.sh: the libFuzzer targets are built with clang
  clang libclang-rt-14-dev
  # translations: lrelease, and the toolkit's own catalogues for its dialogs;
  # the end-to-end tests' German locale and accessibility bus
  qt6-l10n-tools qt6-translations-l10n locales at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # a font that draws the Japanese and Chinese translations, so that their
  # windows can be measured and looked at
  fonts-wqy-microhei
  # the program on Wayland
  qt6-wayland
  # real panels and a Wayland compositor for the status item's end-to-end tests
  xfce4-panel xfce4-indicator-plugin ayatana-indicator-application weston
  # which icon folders the indicator plug-in looks in
  strace
  # the screen reader the end-to-end tests Tab through the windows with
  orca
)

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
