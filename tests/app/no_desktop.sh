#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started where no window can be opened: with no display at all, with an X
# display that no server answers, and with a platform chosen whose server is missing. Each time it
# must say so in one line and end with status 1, not abort.
#
# Usage: no_desktop.sh PROGRAM
set -euo pipefail

program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
needs="farstride: this program needs a graphical desktop (X11 or Wayland), and"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display number with no X server: no lock file and no socket of one.
free_display() {
    local number=4242
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
        number=$((number + 1))
    done
    echo ":$number"
}

# Runs the program with the environment changes given and checks its status and its one line.
expect_refusal() {
    local expected=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM "$@" "$program" \
        >"$out/stdout" 2>"$out/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "with $* the program ended with status $status, not 1: $(cat "$out/stderr")"
    [ "$(cat "$out/stderr")" = "$expected" ] ||
        fail "with $* the program said \"$(cat "$out/stderr")\", not \"$expected\""
    [ ! -s "$out/stdout" ] || fail "with $* the program wrote to its output: $(cat "$out/stdout")"
    echo "refused with $*: $expected"
}

expect_refusal "$needs neither DISPLAY nor WAYLAND_DISPLAY is set" QT_QPA_PLATFORM=
display=$(free_display)
expect_refusal "$needs none answers at DISPLAY=$display" DISPLAY="$display"
chosen="farstride: this program needs a graphical desktop, QT_QPA_PLATFORM"
expect_refusal "$chosen=xcb asks for one, and neither DISPLAY nor WAYLAND_DISPLAY is set" \
    QT_QPA_PLATFORM=xcb DISPLAY=
both="DISPLAY=$display or WAYLAND_DISPLAY=farstride-none"
expect_refusal "$chosen=wayland;xcb asks for one, and none answers at $both" \
    "QT_QPA_PLATFORM=wayland;xcb" DISPLAY="$display" WAYLAND_DISPLAY=farstride-none
