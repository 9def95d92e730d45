#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a machine without the windows' face, here one whose fontconfig knows no font
# at all: it must say which face is missing and how to install it, and still run. With the face
# installed it says nothing of fonts.
#
# Usage: missing_font.sh PROGRAM
set -euo pipefail

program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
expected="farstride: the font Liberation Sans is not installed, so texts may not fit or show as\
 boxes; install the Debian package fonts-liberation2"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program until it paints, then ends it; its standard error is left in $out/stderr.
run_until_painted() {
    env "$@" FARSTRIDE_TIMELINE=1 QT_QPA_PLATFORM=offscreen "$program" 2>"$out/stderr" &
    local pid=$!
    for _ in $(seq 300); do
        grep -q '^timeline .* painting' "$out/stderr" && break
        sleep 0.1
    done
    kill -TERM "$pid"
    wait "$pid" || fail "the program ended with status $?"
    grep -q '^timeline .* painting' "$out/stderr" || fail "the program painted nothing"
}

mkdir "$out/no-fonts" "$out/cache"
cat >"$out/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$out/no-fonts</dir><cachedir>$out/cache</cachedir></fontconfig>
CONF
run_until_painted FONTCONFIG_FILE="$out/fonts.conf"
grep -qxF "$expected" "$out/stderr" || fail "no word of the missing face: $(grep -v ^timeline "$out/stderr")"
echo "without the face: $expected"

run_until_painted
! grep -q "farstride: the font" "$out/stderr" || fail "a face said missing that is installed"
echo "with the face: nothing said of fonts"
