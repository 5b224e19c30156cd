#!/usr/bin/env bash
# Checks of the Debian package that cpack makes from this build:
#   checkpackage.sh <step> <build folder> <package folder> <version>
# build: makes the package and unpacks it into <package folder>/root;
# contents, validate, manuals, lintian, apt, remove: check the package made by build.
set -euo pipefail
step=$1 build=$2 out=$3 version=$4
arch=$(dpkg --print-architecture)
deb="$out/orvanti-dozel_${version}_${arch}.deb"
root="$out/root"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

need_package() {
    [ -f "$deb" ] || fail "no package at $deb (the package_build test makes it)"
}

case $step in
build)
    rm -rf "$out"
    mkdir -p "$out"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" || fail "cpack -G DEB"
    made=$(find "$out" -maxdepth 1 -name '*.deb' -printf '%f\n')
    [ "$made" = "$(basename "$deb")" ] || fail "expected $(basename "$deb"), cpack made: $made"
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
    echo "made $deb ($(du -k "$deb" | cut -f1) KiB)"
    dpkg-deb -f "$deb" Package Version Architecture Installed-Size Section Priority \
        Maintainer Depends Recommends Suggests
    ;;

contents)
    need_package
    field() { dpkg-deb -f "$deb" "$1"; }
    depends=$(field Depends)
    # Linked by the program (Qt's widgets), by the audio helper only (the
    # audio server's and the speech service's client libraries, libsndfile)
    # and used at run time without a link.
    for want in libc6 libqt6widgets6 libpulse0 libspeechd2 libsndfile1 \
        qt6-qpa-plugins sound-theme-freedesktop; do
        grep -Eq "(^|, )$want( |,|$)" <<<"$depends" || fail "Depends lacks $want: $depends"
        [ "$(grep -Eo "(^|, )$want( |,|$)" <<<"$depends" | wc -l)" = 1 ] ||
            fail "Depends names $want twice: $depends"
    done
    # Nothing that brings an audio server, FFmpeg or GStreamer; the built-in
    # voice (libflite) is recommended and loaded when it is there.
    for unwanted in libqt6multimedia6 qt6-speech libcanberra pulseaudio libavcodec gstreamer \
        libflite; do
        ! grep -q "$unwanted" <<<"$depends" || fail "Depends names $unwanted: $depends"
    done
    [ "$(field Recommends)" = "qt6-wayland, speech-dispatcher, libflite1, xdg-utils, qt6-translations-l10n" ] ||
        fail "Recommends: $(field Recommends)"
    [ "$(field Suggests)" = "gnome-shell-extension-appindicator" ] ||
        fail "Suggests: $(field Suggests)"
    for name in Section Priority Maintainer Homepage Description Installed-Size; do
        [ -n "$(field $name)" ] || fail "no $name field"
    done
    # Every file of the installed layout, and nothing under /usr/local.
    for path in usr/bin/orvanti-dozel usr/lib/orvanti-dozel/orvanti-dozel-audio \
        "usr/share/orvanti-dozel/App 48.png" usr/share/orvanti-dozel/NSIconW.png \
        usr/share/orvanti-dozel/Tink.aiff usr/share/orvanti-dozel/help.pdf \
        usr/share/orvanti-dozel/help.de.pdf usr/share/orvanti-dozel/orvanti-dozel_de.qm \
        usr/share/orvanti-dozel/orvanti-dozel_zh_CN.qm \
        usr/share/applications/orvanti-dozel.desktop \
        usr/share/man/man1/orvanti-dozel.1.gz \
        usr/share/icons/hicolor/scalable/apps/orvanti-dozel.svg \
        usr/share/doc/orvanti-dozel/copyright usr/share/doc/orvanti-dozel/changelog.gz; do
        [ -f "$root/$path" ] || fail "the package lacks /$path"
    done
    for size in 16 32 48 64 128; do
        icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/orvanti-dozel.png"
        [ -f "$icon" ] || fail "no ${size}x${size} icon"
        file -b "$icon" | grep -q "PNG image data, $size x $size," ||
            fail "${size}x${size} icon is $(file -b "$icon")"
    done
    [ ! -e "$root/usr/local" ] || fail "files under /usr/local"
    # Stripped: no debugging sections in the program or its audio helper.
    for elf in usr/bin/orvanti-dozel usr/lib/orvanti-dozel/orvanti-dozel-audio; do
        file -b "$root/$elf" | grep -q ", stripped" || fail "/$elf is not stripped"
    done
    # The built-in voice is loaded at run time, never linked.
    ! objdump -p "$root/usr/lib/orvanti-dozel/orvanti-dozel-audio" | grep -q "NEEDED.*libflite" ||
        fail "the audio helper links libflite"
    echo "Depends: $depends"
    ;;

validate)
    need_package
    desktop-file-validate "$root/usr/share/applications/orvanti-dozel.desktop" ||
        fail "desktop-file-validate"
    metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
    [ -n "$metainfo" ] || fail "no AppStream entry in /usr/share/metainfo"
    appstreamcli validate --no-net --explain $metainfo || fail "appstreamcli validate"
    # Every language the program ships a catalogue for has the desktop
    # entry's and the AppStream entry's texts in it and is among the AppStream
    # entry's languages, which name no other; and every manual edition is
    # named as a catalogue is ("help.pt_BR.pdf"), so Help finds it.
    desktop="$root/usr/share/applications/orvanti-dozel.desktop"
    for qm in "$root"/usr/share/orvanti-dozel/orvanti-dozel_*.qm; do
        lang=${qm##*/orvanti-dozel_}
        lang=${lang%.qm}
        for key in GenericName Comment Keywords; do
            grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry lacks $key[$lang]"
        done
        for element in summary p li caption keyword; do
            grep -q "<$element xml:lang=\"$lang\">" $metainfo ||
                fail "the AppStream entry lacks <$element xml:lang=\"$lang\">"
        done
        grep -q "<lang>$lang</lang>" $metainfo || fail "the AppStream entry lacks <lang>$lang</lang>"
    done
    for lang in $(sed -n 's|.*<lang>\(.*\)</lang>.*|\1|p' $metainfo); do
        [ -f "$root/usr/share/orvanti-dozel/orvanti-dozel_$lang.qm" ] ||
            fail "the AppStream entry names the language $lang, which has no catalogue"
    done
    for pdf in "$root"/usr/share/orvanti-dozel/help.*.pdf; do
        lang=${pdf##*/help.}
        lang=${lang%.pdf}
        [ -f "$root/usr/share/orvanti-dozel/orvanti-dozel_$lang.qm" ] ||
            fail "help.$lang.pdf names no language the program has a catalogue for"
    done
    # The manual page renders without a complaint from man's checks.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l \
        "$root/usr/share/man/man1/orvanti-dozel.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings: $warnings"
    page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/man1/orvanti-dozel.1.gz" 2>/dev/null)
    for want in "EXIT STATUS" "XDG_CONFIG_HOME" "orvanti-dozel.prefs" \
        "autostart/orvanti-dozel.desktop" "--version"; do
        grep -qF -- "$want" <<<"$page" || fail "the manual page lacks \"$want\""
    done
    echo "desktop entry, AppStream entry and manual page are valid"
    ;;

manuals)
    need_package
    # Each edition of the manual draws its text with real glyphs: its fonts
    # are embedded, and its first page gives back its title (the PDF's Title,
    # the edition's first heading) as text. A character drawn as the missing
    # glyph's box has no text behind it, so an edition whose script had no
    # font loses its title's letters here.
    count=0
    for pdf in "$root"/usr/share/orvanti-dozel/help.pdf "$root"/usr/share/orvanti-dozel/help.*.pdf; do
        name=${pdf##*/}
        fonts=$(pdffonts "$pdf") || fail "pdffonts $name"
        [ "$(sed 1,2d <<<"$fonts" | wc -l)" -gt 0 ] || fail "$name has no fonts"
        unembedded=$(sed 1,2d <<<"$fonts" | awk '$(NF-4) != "yes"')
        [ -z "$unembedded" ] || fail "$name does not embed: $unembedded"
        title=$(pdfinfo -enc UTF-8 "$pdf" | sed -n 's/^Title: *//p')
        [ -n "$title" ] || fail "$name has no title"
        page=$(pdftotext -enc UTF-8 -l 1 "$pdf" -) || fail "pdftotext $name"
        # Compared without white space: the title may wrap.
        grep -qF -- "$(tr -d '[:space:]' <<<"$title")" <<<"$(tr -d '[:space:]' <<<"$page")" ||
            fail "$name does not draw its title \"$title\" as text (boxes for missing glyphs?); its first page begins: $(tr -s '[:space:]' ' ' <<<"$page" | head -c 160)"
        count=$((count + 1))
    done
    echo "$count manuals draw their titles with embedded fonts"
    ;;

lintian)
    need_package
    report=$(lintian --no-tag-display-limit "$deb" 2>&1) || true
    echo "${report:-lintian: no tags}"
    ! grep -q '^E:' <<<"$report" || fail "lintian reports errors"
    ;;

apt)
    need_package
    # Resolves every dependency from this machine's package sources without
    # installing anything.
    apt-get install --simulate "$deb" || fail "apt-get install --simulate"
    ;;

remove)
    need_package
    # Installed into a scratch root with its own package database, then
    # purged: no file of the package stays, a user's own files do.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$scratch/var/lib/dpkg/info" "$scratch/var/lib/dpkg/updates" \
        "$scratch/home/user/.config/Orvanti" "$scratch/home/user/.config/autostart"
    touch "$scratch/var/lib/dpkg/status" "$scratch/var/lib/dpkg/available"
    echo "WorkMins=45" >"$scratch/home/user/.config/Orvanti/orvanti-dozel.prefs"
    printf '[Desktop Entry]\nType=Application\nName=Orvanti Dozel\nExec=orvanti-dozel\n' \
        >"$scratch/home/user/.config/autostart/orvanti-dozel.desktop"
    # The package's scripts run outside the scratch root: the ldconfig they
    # call is a stub, so this machine's library cache is left alone.
    mkdir -p "$scratch/stub"
    printf '#!/bin/sh\nexit 0\n' >"$scratch/stub/ldconfig"
    chmod +x "$scratch/stub/ldconfig"
    export PATH="$scratch/stub:$PATH"
    dpkg --root="$scratch" --force-depends --force-script-chrootless --force-not-root \
        -i "$deb" >/dev/null || fail "dpkg -i into a scratch root"
    [ -x "$scratch/usr/bin/orvanti-dozel" ] || fail "not installed"
    dpkg --root="$scratch" --force-depends --force-script-chrootless --force-not-root \
        --purge orvanti-dozel >/dev/null || fail "dpkg --purge"
    left=$(cd "$scratch" && find . -path ./var/lib/dpkg -prune -o -path ./home -prune -o \
        -path ./stub -prune -o \
        \( -type f -o -type l -o -name '*orvanti*' \) -print)
    [ -z "$left" ] || fail "left behind: $left"
    [ -f "$scratch/home/user/.config/Orvanti/orvanti-dozel.prefs" ] || fail "settings removed"
    [ -f "$scratch/home/user/.config/autostart/orvanti-dozel.desktop" ] ||
        fail "autostart entry removed"
    echo "installed and purged; nothing of the package is left"
    ;;

*)
    fail "unknown step $step"
    ;;
esac
