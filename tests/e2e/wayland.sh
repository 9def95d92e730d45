#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Wayland, in a headless weston: it starts natively under its desktop entry's
# name, every other window belongs to the main window and stays above it, the splash is answered,
# the notes and do-it-yourself windows are opened and closed, and the close confirmation is
# answered Yes, ending the run with status 0. A headless compositor has no mouse or keyboard: the
# program is driven as assistive technology drives it, over the accessibility bus. Where the
# compositor placed each window is printed, and screenshots are left in the output folder.
#
# Usage: wayland.sh PROGRAM OUTPUT_FOLDER   (run inside a Wayland desktop, as wayland_session.sh
#                                           makes one)
set -euo pipefail

program=$1
out=$2
mkdir -p "$out"

. "$(dirname "$0")/helpers.sh"
act=$(dirname "$0")/atspi_do.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program's windows as the compositor stacks them, topmost first: surface, left, top, right,
# bottom and title, the title bar and border that the program draws itself included.
windows() {
    weston-debug scene-graph 2>/dev/null | awk -v pid="$pid" '
        /role xdg_toplevel/ && index($0, "PID " pid ",") {
            match($0, /surface ID [0-9]+/)
            surface = substr($0, RSTART + 11, RLENGTH - 11)
            match($0, /top-level window \047.*\047 of /)
            title = substr($0, RSTART + 18, RLENGTH - 23)
            getline
            gsub(/->/, " ")
            gsub(/[(),]/, " ")
            print surface, $2, $3, $4, $5, title
        }'
}
window_count() { windows | wc -l; }
window_count_is() { [ "$(window_count)" -eq "$1" ]; }
title_of() { cut -d' ' -f6-; }
topmost_title() { windows | head -1 | title_of; }
# Where the compositor put a window, against the main window's place.
report_place() {
    local left top main_left main_top
    read -r _ left top _ _ < <(windows | grep " $1\$" | head -1)
    read -r _ main_left main_top _ _ < <(windows | grep " Farstride\$" | tail -1)
    echo "$1 placed at $left,$top, the main window at $main_left,$main_top"
}
screenshot() {
    (cd "$work" && weston-screenshooter >/dev/null 2>&1) || fail "no screenshot"
    mv "$work"/wayland-screenshot-*.png "$out/$1"
}

echo "== start"
WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
    2>"$work/trace" &
pid=$!
wait_for window_count_is 2
# The splash is the upper of the two: the main window is the one left when the splash is gone.
read -r splash _ _ _ _ < <(windows | sed -n 1p)
read -r main _ _ _ _ < <(windows | sed -n 2p)
report_place Farstride
screenshot wayland-splash.png
"$act" Press Farstride "Picture: Farstride, how far is one light year? Click or press Enter to begin"
wait_for window_count_is 1
read -r left _ _ _ _ < <(windows)
[ "$left" = "$main" ] || fail "the main window was above the splash (surface $splash)"

for window in Notes "Do It Yourself"; do
    echo "== $window"
    "$act" Press Farstride "${window/Do It Yourself/DIY}"
    wait_for window_count_is 2
    [ "$(topmost_title)" = "$window" ] || fail "the $window window is not above the main window"
    report_place "$window"
    screenshot "wayland-${window// /-}.png"
    "$act" Close "$window"
    wait_for window_count_is 1
done

echo "== close, answered Yes"
"$act" Close Farstride
wait_for window_count_is 2
[ "$(topmost_title)" = Confirmation ] || fail "the confirmation is not above the main window"
report_place Confirmation
screenshot wayland-close-confirmation.png
"$act" Press Confirmation Yes
wait_for ended
expect_exit_status_0 Yes

echo "== what the program told the compositor"
# Each window in the order made: its title, its parent and its application id. Objects are traced
# as "xdg_toplevel@15" by libwayland 1.21, "xdg_toplevel#15" by 1.23: written here with "@".
sed -nE 's/.*-> xdg_toplevel[@#]([0-9]+)\.(set_parent|set_title|set_app_id)\((.*)\)$/\1 \2 \3/p' \
    "$work/trace" | awk '
        $2 == "set_parent" { parent[$1] = $3; sub(/#/, "@", parent[$1]) }
        $2 == "set_title" { title[$1] = substr($0, index($0, "\"")) }
        $2 == "set_app_id" {
            print $1, ($1 in parent ? parent[$1] : "none"), $3, title[$1]
            delete parent[$1]
        }' >"$work/toplevels"
cat "$work/toplevels"
read -r main_toplevel main_parent _ main_title < <(head -1 "$work/toplevels")
[ "$main_parent $main_title" = 'none "Farstride"' ] || fail "the first window is not the main window"
expected="xdg_toplevel@$main_toplevel \"org.farstride.Farstride\""
others=$(tail -n +2 "$work/toplevels")
[ "$(cut -d' ' -f4- <<<"$others")" = "$(printf '"%s"\n' Farstride Notes "Do It Yourself" \
    Confirmation)" ] || fail "other windows than the splash, notes, do-it-yourself and confirmation"
while read -r _ parent app_id _; do
    [ "$parent $app_id" = "$expected" ] || fail "a window not of the main window or the program"
done <<<"$others"
echo "1 passed, 0 failed"
