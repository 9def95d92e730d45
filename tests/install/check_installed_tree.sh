#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder as a package would (prefix /usr) and checks the tree:
# the program with nothing missing to run it, its desktop entry pointing at it and at its themed
# icons, and the metainfo, each valid for the desktop's own tools.
#
# Usage: check_installed_tree.sh BUILD_FOLDER
set -euo pipefail

build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
id=org.farstride.Farstride

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr

[ -x "$root/bin/farstride" ] || fail "no program at /usr/bin/farstride"
missing=$(ldd "$root/bin/farstride" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries missing for the program: $missing"

desktop=$root/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not installed"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the desktop entry names another icon"

for size in 16 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}x$size icon"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not $size x $size"
done

metainfo=$root/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
"$(dirname "$0")/check_metainfo.sh" "$metainfo" >/dev/null
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the installed desktop entry"

unexpected=$(cd "$stage" && { find . -type f | grep -v -e '^./usr/bin/' -e '^./usr/share/' || true; })
[ -z "$unexpected" ] || fail "files outside the standard places: $unexpected"
echo "installed tree is complete"
