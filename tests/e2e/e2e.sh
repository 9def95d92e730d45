#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server with a window manager: the splash exactly over the centred
# main window and kept above it, every other window belonging to the one it answers for, the main
# window taking input, a do-it-yourself journey, the close confirmation (also under the GTK
# platform theme), the exit status, every figure under four regional formats, the
# constant-acceleration window's crew times and its refusals of hostile input under two, and the
# start under a regional format whose decimal symbol the program cannot read. The controls are clicked with the mouse where the program reports them
# on the accessibility bus, and what they show is read there (tests/e2e/atspi_query.py).
# Screenshots of the main window in each class of travel and of each of the five windows alone
# (main-window.png, splash-window.png, notes-window.png, diy-window.png, acceleration-window.png,
# as the README shows them) are left in the output folder for a person to look at.
#
# Usage: e2e.sh PROGRAM OUTPUT_FOLDER   (run inside a desktop, as x_session.sh makes one)
set -euo pipefail

program=$1
out=$2
mkdir -p "$out"

. "$(dirname "$0")/helpers.sh"
figures=$(dirname "$0")/read_figures.py
query=$(dirname "$0")/atspi_query.py

# click_on WINDOW CONTROL [ROLE] — a mouse click in the middle of the control, where the program
# says it is.
click_on() {
    local centre
    centre=$("$query" centre "$@") || fail "no $2 in $1"
    # shellcheck disable=SC2086 # "X Y"
    click_at $centre
}
# expect WINDOW CONTROL TEXT — the control shows the text (a comma between digits standing for the
# session's digit grouping).
expect() { "$query" expect "$@" || fail "$1 $2"; }

echo "== normal start"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
# The main window and the splash come up together, the splash exactly over the main window and
# above it; it is the modal one.
wait_for visible_count_is 2
startup=$(splash_and_main)
read -r splash main <<<"$startup"
[ "$(xdotool getwindowname "$main")" = Farstride ] || fail "the main window is not titled Farstride"
[ "$(xdotool getwindowname "$splash")" = Farstride ] || fail "the splash is not titled Farstride"
read -r sx sy sw sh < <(geometry "$splash")
[ "$sw $sh" = "777 657" ] || fail "splash is ${sw}x${sh}, not the main window's 777x657"
[ "$(geometry "$main")" = "$sx $sy $sw $sh" ] ||
    fail "the main window is at $(geometry "$main"), the splash at $sx $sy $sw $sh"
belongs_to "$splash" "$main" || fail "the splash does not belong to the main window"
[ "$(higher_of "$main" "$splash")" = "$splash" ] || fail "the splash is not above the main window"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
# Both lie over the centre of the screen: the frame's margins aside, their centre is the screen's.
centre_x=$((sx + sw / 2 - screen_w / 2))
centre_y=$((sy + sh / 2 - screen_h / 2))
[[ ${centre_x#-} -le 25 && ${centre_y#-} -le 25 ]] ||
    fail "the splash is not centred: off by $centre_x,$centre_y"
echo "splash over the main window at $sx,$sy ${sw}x$sh on a ${screen_w}x$screen_h screen"
import -window root "$out/splash.png"
# The splash alone, with its frame, as the README shows it.
import -frame -window "$splash" "$out/splash-window.png"

# The user drags the splash before clicking it: the main window follows.
moved_from() { [ "$(geometry "$1")" != "$2" ]; }
xdotool windowmove "$splash" $((sx - 100)) $((sy - 60))
wait_for moved_from "$splash" "$sx $sy $sw $sh"
read -r dx dy _ _ < <(geometry "$splash")
# A click on the part of the main window that the splash left uncovered: the main window takes no
# input and stays below the splash. The window manager answers in its own time, so it is watched
# for a second.
click_at $((sx + sw - 50)) $((sy + sh / 2))
for _ in $(seq 10); do
    [ "$(higher_of "$main" "$splash")" = "$splash" ] ||
        fail "a click raised the main window above the splash"
    sleep 0.1
done
import -window root "$out/main-clicked-under-splash.png"
click_at $((dx + sw / 2)) $((dy + sh / 2))
wait_for only_visible "$main"
wait_for geometry_is "$main" "$dx $dy $sw $sh"
read -r mx my mw mh < <(geometry "$main")
echo "main window at $mx,$my ${mw}x$mh, where the splash was dragged to"

# Each class of travel in turn, with the outer-space list for the last one; each click is read
# back from the program.
expect Farstride "Time to travel one light year" "10,792,528 years"
import -window root "$out/main-current-technology.png"
click_on Farstride "Theoretically possible" "radio button"
"$query" checked Farstride "Theoretically possible" || fail "Theoretically possible is not chosen"
expect Farstride "Time to travel one light year" "100 :   0 :   0  Y:M:D"
import -window root "$out/main-theoretical.png"
# The main window alone, with its frame, as the README shows it.
import -frame -window "$main" "$out/main-window.png"
click_on Farstride "Science fiction" "radio button"
"$query" checked Farstride "Science fiction" || fail "Science fiction is not chosen"
click_on Farstride "Outer Space" "radio button"
"$query" checked Farstride "Outer Space" || fail "Outer Space is not chosen"
expect Farstride "Time to travel one light year" "1 :   6 : 11  M:D:H"
expect Farstride "Time to reach the destination" "4 : 25 : 21  M:D:H"
expect Farstride "Passenger time to reach the destination" "20 : 20 : 39  D:H:M"
import -window root "$out/main-science-fiction-outer-space.png"

echo "== notes, opened twice"
# A closed window gives back its native window; the next showing makes a new one, which must land
# over the main window again, with the main window's size.
for showing in first second; do
    click_on Farstride Notes "push button"
    notes=$(shown_window Notes)
    belongs_to "$notes" "$main" || fail "the notes window does not belong to the main window"
    wait_for geometry_is "$notes" "$mx $my $mw $mh"
    import -window root "$out/notes-$showing.png"
    # The notes window alone, with its frame, as the README shows it.
    [ "$showing" = second ] || import -frame -window "$notes" "$out/notes-window.png"
    wmctrl -i -c "$notes"
    wait_for gone Notes
done
echo "notes window over the main window at $mx,$my ${mw}x$mh, both times"

echo "== do-it-yourself: a refused character, then a journey"
click_on Farstride DIY "push button"
diy=$(shown_window "Do It Yourself")
belongs_to "$diy" "$main" || fail "the do-it-yourself window does not belong to the main window"
wait_for geometry_is "$diy" "$mx $my $mw $mh"
# The speed field holds "0"; typing after it gives "01000", then "x" is refused with a message.
click_on "Do It Yourself" "Speed per hour" text
xdotool key --delay 30 End 1 0 0 0 x
error=$(shown_window Error)
belongs_to "$error" "$diy" || fail "the message does not belong to its window"
import -window root "$out/diy-refused-character.png"
xdotool windowactivate --sync "$error" key Return
wait_for gone Error
alive || fail "the program ended after the refused character"
expect "Do It Yourself" "Speed per hour" 01000
click_on "Do It Yourself" "Journey distance" text
xdotool key --delay 30 End 1 0 0 0 0 0 0 0 0 0
expect "Do It Yourself" "Journey distance" 01000000000
click_on "Do It Yourself" Calculate "push button"
# What the window calculated, as read from it: 1,000 kph for a billion kilometres.
expect "Do It Yourself" "The journey calculated" \
    "At 1,000 kph a journey of 1,000,000,000 kilometers will take"
expect "Do It Yourself" "Journey time" "114 years"
expect "Do It Yourself" "Generations for the journey" 5
import -window root "$out/diy-journey.png"
# The do-it-yourself window alone, with its frame and the journey, as the README shows it.
import -frame -window "$diy" "$out/diy-window.png"
[ -z "$(window_named Error)" ] || fail "the calculation showed a message"
wmctrl -i -c "$diy"
wait_for gone "Do It Yourself"
echo "do-it-yourself window calculated a journey; see diy-journey.png"

echo "== close, answered No"
wmctrl -i -c "$main"
confirmation=$(shown_window Confirmation)
belongs_to "$confirmation" "$main" || fail "the confirmation does not belong to the main window"
import -window root "$out/close-confirmation.png"
xdotool windowactivate --sync "$confirmation" key n
wait_for gone Confirmation
alive || fail "the program ended although the confirmation was answered No"
# The window manager gives the focus back to the main window; until then a query may miss it.
wait_for window_named_is Farstride "$main"

echo "== close, answered Yes"
close_answering_yes "$main"

# Starts the program under a regional format, readable on the accessibility bus, and clicks its
# splash away: the main window is then the one visible window.
start_past_splash() {
    LC_ALL=$1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
    pid=$!
    wait_for visible_count_is 2
    click_at $((screen_w / 2)) $((screen_h / 2))
    wait_for visible_count_is 1
    main=$(visible_windows)
}

# Read through the accessibility bus, as a screen reader reads them: a figure is then the text
# the program wrote, not what a picture of it seems to say.
echo "== every figure under four regional formats"
# Each format with its decimal and grouping characters.
while read -r locale decimal grouping; do
    echo "-- $locale"
    start_past_splash "$locale"
    "$figures" "$decimal" "$grouping" || fail "figures under $locale"
    diy=$(shown_window "Do It Yourself")
    wmctrl -i -c "$diy"
    wait_for gone "Do It Yourself"
    close_answering_yes "$main"
done <<'LOCALES'
de_DE.UTF-8 U+002C U+002E
fr_FR.UTF-8 U+002C U+202F
de_CH.UTF-8 U+002E U+2019
en_US.UTF-8 U+002E U+002C
LOCALES

# The constant-acceleration window, opened by the button where the program reports it to be, its
# crew's times read as a screen reader reads them; a screenshot of it for a person to look at.
echo "== constant acceleration under two regional formats"
while read -r locale decimal grouping shot; do
    echo "-- $locale"
    start_past_splash "$locale"
    "$(dirname "$0")/acceleration.py" "$decimal" "$grouping" ||
        fail "the acceleration window under $locale"
    acceleration=$(shown_window "Constant acceleration")
    belongs_to "$acceleration" "$main" ||
        fail "the acceleration window does not belong to the main window"
    wait_for covers "$acceleration" "$main"
    # The window alone, with its frame, as the README shows it.
    import -frame -window "$acceleration" "$out/$shot"
    wmctrl -i -c "$acceleration"
    wait_for gone "Constant acceleration"
    close_answering_yes "$main"
done <<'LOCALES'
en_US.UTF-8 U+002E U+002C acceleration-window.png
de_DE.UTF-8 U+002C U+002E acceleration-window-de_DE.png
LOCALES

# Closing the confirmation without an answer, by Escape or by its own close button, is no No.
for dismissal in Escape close-button; do
    echo "== close, confirmation dismissed by $dismissal"
    "$program" &
    pid=$!
    wait_for visible_count_is 2
    click_at $((screen_w / 2)) $((screen_h / 2))
    wait_for visible_count_is 1
    wmctrl -i -c "$(visible_windows)"
    confirmation=$(shown_window Confirmation)
    if [ "$dismissal" = Escape ]; then
        xdotool windowactivate --sync "$confirmation" key Escape
    else
        wmctrl -i -c "$confirmation"
    fi
    wait_for ended
    expect_exit_status_0 "$dismissal"
done

# Under the GTK platform theme, as on GNOME, the box lays No out before Yes and would have made its
# hidden escape button the default: Yes has the focus and Return answers it.
echo "== close under the GTK platform theme, answered Yes by Return"
QT_QPA_PLATFORMTHEME=gtk3 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
wait_for visible_count_is 2
click_at $((screen_w / 2)) $((screen_h / 2))
wait_for visible_count_is 1
main=$(visible_windows)
wmctrl -i -c "$main"
confirmation=$(shown_window Confirmation)
yes_focused() { [ "$("$query" focused Confirmation)" = Yes ]; }
wait_for --within 10 yes_focused
xdotool windowactivate --sync "$confirmation" key Return
wait_for ended
expect_exit_status_0 "Return under the GTK platform theme"

echo "== unreadable decimal symbol"
LC_ALL=ps_AF.UTF-8 "$program" &
pid=$!
error=$(shown_window Error)
[ "$(visible_count)" -eq 1 ] || fail "more than the error box is waiting for the user"
import -window root "$out/decimal-symbol-error.png"
xdotool windowactivate --sync "$error" key Return
wait_for ended
expect_exit_status_0 "the error box"

echo "1 passed, 0 failed"
