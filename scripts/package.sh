#!/usr/bin/env bash
# Builds the Debian package from a clean build folder (build-package/) with
# Debian's hardening flags and leaves orvanti-dozel_<version>_<arch>.deb in the
# top folder of the source tree. Install it with
#   sudo apt install ./orvanti-dozel_<version>_<arch>.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-package"
"$here/scripts/setup.sh"

rm -rf "$build"
# Debian's usual compiler and linker flags (fortified functions, a
# read-only relocation table), as a package built by Debian's tools has.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -rf "$build/package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/package"
for deb in "$build"/package/*.deb; do
    cp "$deb" "$here/"
    echo "made $here/$(basename "$deb")"
done
