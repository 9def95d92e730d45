#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks what it declares and holds.
#
# Usage: check_package.sh BUILD_FOLDER
set -euo pipefail

build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(find "$out" -maxdepth 1 -name 'farstride_*.deb' | head -1)
[ -n "$deb" ] || fail "no package was built"
echo "built $(basename "$deb")"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
grep -q qt6-wayland <<<"$recommends" || fail "the package does not recommend qt6-wayland"
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/farstride ./usr/share/applications/org.farstride.Farstride.desktop \
    ./usr/share/metainfo/org.farstride.Farstride.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/org.farstride.Farstride.png; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
echo "package declares: $depends; recommends $recommends"
