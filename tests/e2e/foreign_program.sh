#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The program built for another architecture (arm64), run under qemu-user in a real X server with
# a window manager and an accessibility bus. Every figure that read_figures.py reads in the
# end-to-end test is read here too, with its expectations, under the same four regional formats,
# and the constant-acceleration window's crew times under two (acceleration.py); each start ends
# with the close confirmation answered Yes and exit status 0. There the engine computes in its
# software form of the x87 extended format, where this machine has the hardware's: the same texts
# show that both give the same digits. With --starts N the program is first started N times more,
# up to its splash and main window, to show that it starts reliably under emulation. A screenshot
# of the main window is left in the output folder for a person to look at.
#
# Two things of qemu-user 7.2 are worked around, for the emulated program alone:
#  - it looks a path up in the architecture's root (-L) for most system calls but not for
#    faccessat2, with which Qt tests that its plugin folder exists: the plugins are named by their
#    place on this machine (QT_PLUGIN_PATH);
#  - files that a program creates land on this machine, not in the root: fontconfig's caches of the
#    root's fonts are kept in the output folder, not in this machine's /var/cache/fontconfig.
#
# Usage: foreign_program.sh [--starts N] PROGRAM ROOT OUTPUT_FOLDER
#   (run inside a desktop, as x_session.sh makes one; ROOT holds the architecture's packages,
#   unpacked by scripts/foreign-packages)
set -euo pipefail

starts=0
if [ "${1-}" = --starts ]; then
    starts=${2-}
    shift 2 || true
fi
if (($# != 3)) || ! [[ $starts =~ ^[0-9]+$ ]]; then
    echo "usage: foreign_program.sh [--starts N] PROGRAM ROOT OUTPUT_FOLDER" >&2
    exit 2
fi
program=$(realpath -m "$1")
root=$(realpath -m "$2")
out=$(realpath -m "$3")
mkdir -p "$out"

# shellcheck source=tests/e2e/helpers.sh
. "$(dirname "$0")/helpers.sh"
figures=$(dirname "$0")/read_figures.py
acceleration=$(dirname "$0")/acceleration.py

# What is needed, each missing thing said in one line.
[ -x "$program" ] || fail "no program at $program"
case "$(file -b "$program")" in
*"ARM aarch64"*) emulator=qemu-aarch64 triplet=aarch64-linux-gnu loader=ld-linux-aarch64.so.1 ;;
*) fail "$program is not an arm64 program: $(file -b "$program" | cut -d, -f1-2)" ;;
esac
command -v "$emulator" >/dev/null || fail "$emulator is not installed (package qemu-user)"
[ -e "$root/lib/$loader" ] ||
    fail "no $loader in $root: unpack the packages with scripts/foreign-packages"
plugins=$root/usr/lib/$triplet/qt6/plugins
[ -e "$plugins/platforms/libqxcb.so" ] ||
    fail "no Qt X11 platform plugin in $root (package qt6-qpa-plugins)"
[ -e "$root/etc/fonts/fonts.conf" ] ||
    fail "no fontconfig set-up in $root (package fontconfig-config)"
[ -n "${DISPLAY-}" ] || fail "no X server: run inside x_session.sh"
for tool in xdotool wmctrl xprop import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fail "no AT-SPI for Python (packages python3-gi, gir1.2-atspi-2.0)"
missing=$("$emulator" -L "$root" "$root/lib/$loader" --list "$program" 2>&1 |
    awk '/not found/ { print $1 }')
[ -z "$missing" ] || fail "libraries missing in $root: $(tr '\n' ' ' <<<"$missing")"

# The root's fontconfig set-up, with the caches first written to the output folder.
cat >"$out/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$out/fontconfig-cache</cachedir>
  <include>/etc/fonts/fonts.conf</include>
</fontconfig>
EOF
# Run in the background, it is the emulator itself that runs there, with the process id that the
# program gives its windows.
emulated() {
    QT_PLUGIN_PATH=$plugins FONTCONFIG_FILE=$out/fonts.conf exec "$emulator" -L "$root" "$program"
}

read -r screen_w screen_h < <(xdotool getdisplaygeometry)
# Starts the program under a regional format, readable on the accessibility bus, and waits for the
# splash over the main window; prints how long that took.
start() {
    local began=$EPOCHREALTIME seconds
    LC_ALL=$1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 emulated &
    pid=$!
    wait_for started_or_ended
    alive || { wait "$pid" || true; fail "the program ended before its windows showed"; }
    seconds=$(awk -v began="$began" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.1f", now - began }')
    echo "splash and main window after $seconds s"
}
started_or_ended() { visible_count_is 2 || ended; }
# The splash clicked away: the main window given is then the one visible window.
past_splash() {
    click_at $((screen_w / 2)) $((screen_h / 2))
    wait_for only_visible "$1"
}

echo "== $(basename "$program") for $triplet under $emulator"
for ((i = 1; i <= starts; i++)); do
    echo "-- start $i of $starts"
    start en_US.UTF-8
    startup=$(splash_and_main)
    read -r _ main <<<"$startup"
    past_splash "$main"
    close_answering_yes "$main"
done

# The formats of e2e.sh, with their decimal and grouping characters, and whether it reads the
# constant-acceleration window under them.
echo "== every figure under four regional formats"
while read -r locale decimal grouping crew_times; do
    echo "-- $locale"
    start "$locale"
    startup=$(splash_and_main)
    read -r _ main <<<"$startup"
    past_splash "$main"
    [ "$locale" != en_US.UTF-8 ] || import -window root "$out/foreign-main-window.png"
    "$figures" "$decimal" "$grouping" || fail "figures under $locale"
    diy=$(shown_window "Do It Yourself")
    wmctrl -i -c "$diy"
    wait_for gone "Do It Yourself"
    if [ "$crew_times" = yes ]; then
        "$acceleration" "$decimal" "$grouping" || fail "the acceleration window under $locale"
        acceleration_window=$(shown_window "Constant acceleration")
        wmctrl -i -c "$acceleration_window"
        wait_for gone "Constant acceleration"
    fi
    close_answering_yes "$main"
done <<'LOCALES'
de_DE.UTF-8 U+002C U+002E yes
fr_FR.UTF-8 U+002C U+202F no
de_CH.UTF-8 U+002E U+2019 no
en_US.UTF-8 U+002E U+002C yes
LOCALES

echo "1 passed, 0 failed"
