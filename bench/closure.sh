#!/usr/bin/env bash
# Prints what installing the program's Debian package brings onto a Debian
# system that has nothing yet, beside the same for its peers (workrave,
# rsibreak, safeeyes): packages and installed MiB, and ours over theirs.
#
#   bench/closure.sh [our .deb]   (default: the newest build/package/*.deb, made
#                                  by the package_build test)
#
# The closure is apt's own answer: `apt-get install --simulate
# --no-install-recommends` against an empty package database, so every
# package the install needs is listed, whatever this machine has; the
# Installed-Size of each (apt-cache, or the .deb's own) is summed. Nothing is
# installed or downloaded; the peers are looked at in apt's metadata only.
# bench/closure.py walks `apt-cache depends` instead, for a second opinion.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=${1:-$(ls -t "$here"/../build/package/*.deb 2>/dev/null | head -1 || true)}
[ -n "$deb" ] && [ -f "$deb" ] ||
    { echo "no package: run ctest -R package_build in build/ first, or name the .deb" >&2; exit 1; }
deb=$(realpath "$deb")
peers=(workrave rsibreak safeeyes)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/status"

# "name version" of every package apt would install for the argument.
closure() {
    apt-get install --simulate --no-install-recommends -o Dir::State::Status="$scratch/status" \
        "$1" 2>/dev/null | sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*/\1 \2/p'
}

# Installed-Size in KiB of each "name version" read on stdin, one a line; our
# own package's from the .deb.
sizes() {
    local ours version
    ours=$(dpkg-deb -f "$deb" Package)
    version=$(dpkg-deb -f "$deb" Version)
    local specs=()
    while read -r name ver; do
        if [ "$name" = "$ours" ] && [ "$ver" = "$version" ]; then
            echo "$name $(dpkg-deb -f "$deb" Installed-Size)"
        else
            specs+=("${name%:*}=$ver")
        fi
    done
    [ ${#specs[@]} -eq 0 ] ||
        apt-cache show "${specs[@]}" 2>/dev/null | awk '
            /^Package: / { name = $2 }
            /^Installed-Size: / && !(name in seen) { seen[name] = 1; print name, $2 }'
}

measure() { # <what to install> <label>
    local list="$scratch/$2.list"
    closure "$1" >"$list"
    [ -s "$list" ] || { echo "$2: apt resolves nothing" >&2; return 1; }
    sizes <"$list" >"$scratch/$2.sizes"
    local count kib
    count=$(wc -l <"$list")
    kib=$(awk '{ s += $2 } END { print s + 0 }' "$scratch/$2.sizes")
    echo "$2 $count $kib"
}

rows=("$(measure "$deb" orvanti-dozel)")
for peer in "${peers[@]}"; do
    if apt-cache show "$peer" >/dev/null 2>&1; then
        rows+=("$(measure "$peer" "$peer")")
    else
        echo "$peer: not known to apt, left out"
    fi
done

read -r _ our_count our_kib <<<"${rows[0]}"
printf '%-16s %9s %9s %15s %12s\n' package packages MiB 'ours/its pkgs' 'ours/its MiB'
for row in "${rows[@]}"; do
    read -r name count kib <<<"$row"
    awk -v n="$name" -v c="$count" -v k="$kib" -v oc="$our_count" -v ok="$our_kib" \
        'BEGIN { printf "%-16s %9d %9.1f %15.2f %12.2f\n", n, c, k / 1024, oc / c, ok / k }'
done
echo "our package alone: $(dpkg-deb -f "$deb" Installed-Size) KiB installed," \
    "$(du -k "$deb" | cut -f1) KiB to download"
