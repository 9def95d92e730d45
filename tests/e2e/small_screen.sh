#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a screen smaller than its main window: the main window, the splash over it
# and the notes window each keep their title bar and top-left corner on screen, so that each can
# be moved and closed with the mouse.
#
# Usage: small_screen.sh PROGRAM OUTPUT_FOLDER   (run inside a desktop smaller than 779 x 679)
set -euo pipefail

program=$1
out=$2
mkdir -p "$out"

. "$(dirname "$0")/helpers.sh"
press=$(dirname "$0")/atspi_do.py

read -r screen_w screen_h < <(xdotool getdisplaygeometry)
# A frame centred on the screen where it fits, at the screen's edge where it does not.
centred() {
    local free=$(($1 - $2))
    echo $((free > 0 ? free / 2 : 0))
}
check_placed() {
    local what=$1 x y w h
    read -r x y w h < <(frame_geometry "$2")
    local off_x=$((x - $(centred "$screen_w" "$w"))) off_y=$((y - $(centred "$screen_h" "$h")))
    [ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ] ||
        fail "the $what's frame is at $x,$y ${w}x$h on a ${screen_w}x$screen_h screen"
    echo "$what: frame at $x,$y ${w}x$h on a ${screen_w}x$screen_h screen"
}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
wait_for '[ "$(visible_count)" -eq 2 ]'
find_splash_and_main
check_placed "main window" "$main"
check_placed splash "$splash"
[ "$(geometry "$splash")" = "$(geometry "$main")" ] || fail "the splash does not cover the main window"
import -window root "$out/small-screen-splash.png"
click_at $((screen_w / 2)) $((screen_h / 2))
wait_for '[ "$(visible_windows)" = "$main" ]'

# The Notes button lies below the screen's edge: it is pressed as assistive technology does.
"$press" Press Farstride Notes
notes=$(shown_window Notes)
wait_for '[ "$(geometry "$notes")" = "$(geometry "$main")" ]'
check_placed "notes window" "$notes"
import -window root "$out/small-screen-notes.png"
wmctrl -i -c "$notes"
wait_for '[ -z "$(window_named Notes)" ]'

close_answering_yes
echo "1 passed, 0 failed"
