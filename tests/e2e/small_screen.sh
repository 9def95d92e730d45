#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a screen with less room than its main window, such as a small screen or a
# large scale factor: the main window fits the screen with its frame, centred, and scrolls its
# controls; the splash and each window that its buttons open lie exactly over it. Each button,
# reached with Tab, is scrolled into view and clicked with the mouse where it then shows.
#
# Usage: small_screen.sh PROGRAM OUTPUT_FOLDER   (run inside a desktop with less room than
#                                                 779 x 679 logical pixels)
set -euo pipefail

program=$1
out=$2
mkdir -p "$out"

. "$(dirname "$0")/helpers.sh"
query=$(dirname "$0")/atspi_query.py
# The screenshots of each run, as the screen and the scale factor name it.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
shots="$out/small-screen-${screen_w}x$screen_h-scale-${QT_SCALE_FACTOR:-1}"

# A frame centred on the screen where it fits, at the screen's edge where it does not.
centred() {
    local free=$(($1 - $2))
    echo $((free > 0 ? free / 2 : 0))
}
check_placed() {
    local what=$1 x y w h
    read -r x y w h < <(frame_geometry "$2")
    local off_x=$((x - $(centred "$screen_w" "$w"))) off_y=$((y - $(centred "$screen_h" "$h")))
    [[ $w -le $screen_w && $h -le $screen_h && ${off_x#-} -le 1 && ${off_y#-} -le 1 ]] ||
        fail "the $what's frame is at $x,$y ${w}x$h on a ${screen_w}x$screen_h screen"
    echo "$what: frame at $x,$y ${w}x$h on a ${screen_w}x$screen_h screen"
}
focused() { "$query" focused Farstride; }
focus_left() { [ "$(focused)" != "$1" ]; }
# Presses Tab in the main window until the control of that name has the focus.
tab_to() {
    local now
    xdotool windowactivate --sync "$main"
    for _ in $(seq 40); do
        now=$(focused)
        [ "$now" != "$1" ] || return 0
        xdotool key Tab
        wait_for --within 10 focus_left "$now"
    done
    fail "Tab does not reach $1"
}
# The button's box in the screen's pixels. The accessibility bus may tell it in Qt's logical
# pixels, as Qt 6.4 does under a scale factor: the main window's box there and on the X server
# give the scale.
button_box() {
    local bx by bw bh wx wy ww mx my mw
    read -r bx by bw bh < <("$query" box Farstride "$1" "push button")
    read -r wx wy ww _ < <("$query" window Farstride)
    read -r mx my mw _ < <(geometry "$main")
    echo $((mx + (bx - wx) * mw / ww)) $((my + (by - wy) * mw / ww)) $((bw * mw / ww)) \
        $((bh * mw / ww))
}
# Fails unless the button lies whole within the main window's client area, as it shows on screen.
check_in_view() {
    local bx by bw bh mx my mw mh
    read -r bx by bw bh < <(button_box "$1")
    read -r mx my mw mh < <(geometry "$main")
    [[ $bx -ge $mx && $by -ge $my && $((bx + bw)) -le $((mx + mw)) &&
        $((by + bh)) -le $((my + mh)) ]] ||
        fail "$1 is at $bx,$by ${bw}x$bh, outside the main window's $mx,$my ${mw}x$mh"
}
# The window that opened over the main window, besides it.
other_window() {
    local window
    for window in $(visible_windows); do
        [ "$window" = "$main" ] || echo "$window"
    done
}
other_window_shown() { [ -n "$(other_window)" ]; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
wait_for visible_count_is 2
startup=$(splash_and_main)
read -r splash main <<<"$startup"
check_placed "main window" "$main"
check_placed splash "$splash"
[ "$(geometry "$splash")" = "$(geometry "$main")" ] || fail "the splash does not cover the main window"
import -window root "$shots-splash.png"
read -r sx sy sw sh < <(geometry "$splash")
click_at $((sx + sw / 2)) $((sy + sh / 2))
wait_for only_visible "$main"

# Each button, once Tab has scrolled it into view, is clicked where it shows. The credits come in
# a message box; each other button opens its window over the main window.
for button in Credits Notes DIY "1 g"; do
    tab_to "$button"
    check_in_view "$button"
    import -window root "$shots-${button// /-}.png"
    read -r bx by bw bh < <(button_box "$button")
    click_at $((bx + bw / 2)) $((by + bh / 2))
    if [ "$button" = Credits ]; then
        opened=$(shown_window Information)
        import -window root "$shots-${button// /-}-opened.png"
        xdotool windowactivate --sync "$opened" key Return
    else
        wait_for other_window_shown
        opened=$(other_window)
        wait_for covers "$opened" "$main"
        check_placed "window of $button" "$opened"
        import -window root "$shots-${button// /-}-opened.png"
        wmctrl -i -c "$opened"
    fi
    wait_for only_visible "$main"
    echo "$button: in view once it has the focus, clicked, and its window shown"
done

close_answering_yes "$main"
echo "1 passed, 0 failed"
