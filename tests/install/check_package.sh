#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder and checks what it declares and holds: its
# dependencies, its files, a changelog of its own version, a copyright file that names only
# files that exist, and lintian finding no error and no warning.
#
# Usage: check_package.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail

source_folder=$1
build=$2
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
for needed in libqt6widgets6 libqt6gui6 libc6 libmpfr6 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
grep -q qt6-wayland <<<"$recommends" || fail "the package does not recommend qt6-wayland"
contents=$(dpkg-deb --contents "$deb")
doc=./usr/share/doc/farstride
for path in ./usr/bin/farstride ./usr/share/applications/org.farstride.Farstride.desktop \
    ./usr/share/metainfo/org.farstride.Farstride.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/org.farstride.Farstride.png \
    ./usr/share/man/man1/farstride.1.gz $doc/copyright $doc/changelog.gz; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done

dpkg-deb --extract "$deb" "$out/root"
gunzip "$out/root/$doc/changelog.gz"
version=$(dpkg-deb --field "$deb" Version)
logged=$(dpkg-parsechangelog --file "$out/root/$doc/changelog" --show-field Version)
[ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, the package is $version"

named=$(awk '/^Files:/ { files = 1; sub(/^Files:/, ""); print; next }
             files && /^ / { print; next }
             { files = 0 }' "$out/root/$doc/copyright" | tr -s ' ' '\n' | grep -v -e '^$' -e '\*')
for file in $named; do
    [ -e "$source_folder/$file" ] || fail "the copyright file names $file, which does not exist"
done

# Informational tags are shown but pass. Debian 13's lintian runs the AppStream validator itself and
# fails on the one report check_metainfo.sh accepts, a home page the project does not have; that
# script checks the installed metainfo with the validator instead.
suppressed=()
validation=appstream-metadata-validation-failed
if lintian-explain-tags "$validation" >/dev/null 2>&1; then suppressed=(--suppress-tags "$validation"); fi
lintian --display-info --fail-on error,warning "${suppressed[@]}" "$deb" ||
    fail "lintian found errors or warnings"
echo "package declares: $depends; recommends $recommends; lintian finds no error or warning"
