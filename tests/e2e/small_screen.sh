#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a screen with less room than its main window, such as a small screen or a
# large scale factor: the main window fits the screen with its frame, centred, and scrolls its
# controls; the splash and each window that its buttons open lie exactly over it. Each button,
# and the fields that the other windows' lower rows hold, reached with Tab, is scrolled into view
# and clicked with the mouse where it then shows.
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
focused() { "$query" focused "$1"; }
focus_left() { [ "$(focused "$1")" != "$2" ]; }
# Presses Tab in the window of that title and id until the control of that name has the focus.
tab_to() {
    local title=$1 window=$2 name=$3 now
    xdotool windowactivate --sync "$window"
    for _ in $(seq 40); do
        now=$(focused "$title")
        [ "$now" != "$name" ] || return 0
        xdotool key Tab
        wait_for --within 10 focus_left "$title" "$now"
    done
    fail "Tab does not reach $name"
}
# The control's box in the screen's pixels. The accessibility bus may tell it in Qt's logical
# pixels, as Qt 6.4 does under a scale factor: the window's box there and on the X server give
# the scale.
control_box() {
    local title=$1 window=$2 name=$3 role=$4 bx by bw bh wx wy ww mx my mw
    read -r bx by bw bh < <("$query" box "$title" "$name" "$role")
    read -r wx wy ww _ < <("$query" window "$title")
    read -r mx my mw _ < <(geometry "$window")
    echo $((mx + (bx - wx) * mw / ww)) $((my + (by - wy) * mw / ww)) $((bw * mw / ww)) \
        $((bh * mw / ww))
}
# Fails unless the control lies whole within its window's client area, as it shows on screen.
check_in_view() {
    local title=$1 window=$2 name=$3 role=$4 bx by bw bh mx my mw mh
    read -r bx by bw bh < <(control_box "$title" "$window" "$name" "$role")
    read -r mx my mw mh < <(geometry "$window")
    [[ $bx -ge $mx && $by -ge $my && $((bx + bw)) -le $((mx + mw)) &&
        $((by + bh)) -le $((my + mh)) ]] ||
        fail "$name is at $bx,$by ${bw}x$bh, outside its window's $mx,$my ${mw}x$mh"
}
# Tab scrolls the control into view, and the mouse clicks it where it then shows.
tab_and_click() {
    local bx by bw bh
    tab_to "$1" "$2" "$3"
    check_in_view "$@"
    read -r bx by bw bh < <(control_box "$@")
    click_at $((bx + bw / 2)) $((by + bh / 2))
}
# The acceleration window's backward field lies below the fold of a small screen, on the second
# page of the results: clicked where Tab has scrolled it to, it takes what is typed, and the
# answer follows.
answer=("Constant acceleration" "Acceleration needed to arrive within that time")
answer_is_not() { [ "$("$query" text "${answer[@]}")" != "$1" ]; }
check_backward_field() {
    local title=${answer[0]} field="Years of the crew's time to arrive within" before
    "$(dirname "$0")/atspi_do.py" Press "$title" "Arrive in time"
    before=$("$query" text "${answer[@]}")
    tab_to "$title" "$1" "Acceleration in g"
    tab_and_click "$title" "$1" "$field" text
    xdotool key ctrl+a type 30
    "$query" expect "$title" "$field" 30
    wait_for answer_is_not "$before"
    echo "backward field: in view once it has the focus, clicked and typed into"
}
# The do-it-yourself window's Calculate, clicked where Tab has scrolled it to, calculates what
# the fields, clicked and typed into likewise, hold.
check_calculate() {
    local title="Do It Yourself" field
    for field in "Speed per hour" "Journey distance"; do
        tab_and_click "$title" "$1" "$field" text
        xdotool key ctrl+a type 100
        "$query" expect "$title" "$field" 100
    done
    tab_and_click "$title" "$1" Calculate "push button"
    # An hour of travel, as a year of 8,766 hours gives it in a year of 366 days.
    "$query" expect "$title" "Journey time" "1 :   0 :   7  H:M:S"
    echo "Calculate: in view once it has the focus, clicked, and the journey calculated"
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
    tab_and_click Farstride "$main" "$button" "push button"
    import -window root "$shots-${button// /-}.png"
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
        [ "$button" != DIY ] || check_calculate "$opened"
        [ "$button" != "1 g" ] || check_backward_field "$opened"
        wmctrl -i -c "$opened"
    fi
    wait_for only_visible "$main"
    echo "$button: in view once it has the focus, clicked, and its window shown"
done

close_answering_yes "$main"
echo "1 passed, 0 failed"
