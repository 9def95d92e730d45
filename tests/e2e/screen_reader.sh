#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a blind user meets it: what the accessibility bus tells of it (screen_reader.py),
# and what the Orca screen reader says when the user picks the rocket and then Pluto.
#
# Usage: screen_reader.sh PROGRAM OUTPUT_FOLDER   (run inside a desktop, as x_session.sh makes one)
set -euo pipefail

program=$1
out=$2
mkdir -p "$out"
here=$(dirname "$0")
. "$here/helpers.sh"
# The figures expected are written in the English format.
export LC_ALL=en_US.UTF-8

echo "== the accessibility bus"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
"$here/screen_reader.py" || fail "the accessibility bus"
main=$(shown_window Farstride)
close_answering_yes "$main"

# Alone on the bus: with another client on it, Orca stopped answering the keys it is passed.
echo "== Orca"
# Orca keeps its settings and runtime files in a home of its own and, with no speech server to
# spawn, speaks into its debug log alone. The log goes to a terminal (script), so that each line is
# written as it is spoken.
orca_home=$(mktemp -d)
stop_orca() { pkill -KILL -f -- "$orca_home/prefs" 2>/dev/null || true; }
trap 'stop_orca; rm -rf "$orca_home"' EXIT
mkdir -m 700 "$orca_home/runtime"
log=$out/orca.log
HOME=$orca_home XDG_RUNTIME_DIR=$orca_home/runtime SPEECHD_CMD=/bin/false \
    script -qfec "orca --debug-file /dev/stdout --user-prefs $orca_home/prefs" "$log" \
    >/dev/null 2>&1 </dev/null &
# Ready once its event loop runs, as its log says (Orca 43 and 48 in their own words); loading it
# takes long on a loaded machine, so the limit is only there to end a hung run.
orca_ready="ORCA: (Startup complete notification made|Starting Atspi main event loop)"
wait_for --within 600 grep -qE "$orca_ready" "$log"
"$here/screen_reader.py" --listening || fail "Orca did not start"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
wait_for visible_count_is 2
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
wait_for visible_count_is 1
main=$(visible_windows)
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
wait_for active_is "$main"
# From the first control: the short version, the class of travel and its list, where the rocket
# is two down; then the kind of destination and its list, where Pluto is two down.
xdotool key --delay 300 Tab Tab Tab Down Down Tab Tab Down Down

spoken() { grep -F "SPEECH OUTPUT: '" "$log" | grep -F -- "$1" | grep -qF -- "$2"; }
# A line spoken that matches the pattern, for figures whose words may vary around their digits.
spoken_as() { grep -F "SPEECH OUTPUT: '" "$log" | grep -qE -- "$1"; }
wait_for spoken "By Apollo Moon rocket" "Time to travel one light year: 26,981 years"
wait_for spoken "Pluto" "Time to reach the destination: 17 years"
grep -F "SPEECH OUTPUT: '" "$log" | sed -n '/Moon rocket/,/Pluto/p' | cut -d"'" -f2
echo "Orca read out the rocket's time for one light year and the journey to Pluto"

# Then the results that change as the user works, each told by the window it changes in. From
# Pluto's list, past Credits and Notes: the do-it-yourself window, a journey typed in and
# calculated.
xdotool key --delay 300 Tab Tab Tab space
wait_for spoken "Speed per hour" ""
xdotool key --delay 300 ctrl+a 1 0 0 Tab 3 8 4 4 0 0 Tab space
wait_for spoken "384,400" "Generations for the journey"
# The acceleration window, 2 g typed in, then a text that is no number.
xdotool key --delay 300 Escape Tab space
wait_for spoken "Constant acceleration dialog" ""
xdotool key --delay 300 ctrl+a 2
# The Moon at 2 g, the crew's time told first: 2 hours, 27 minutes and 47 seconds.
wait_for spoken_as "crew[^.]*\<2\>[^.]*\<27\>[^.]*\<47\>[^.]*\. [^.]*Earth"
xdotool key --delay 300 ctrl+a 1 0 x
wait_for spoken "Problem with the input" "The acceleration is not a number."
# The main window's unit of length: the light year in miles.
xdotool key --delay 300 Escape Tab Down
wait_for spoken_as "Length of a light year[^0-9]*5,878,625,352,017"
grep -F "SPEECH OUTPUT: '" "$log" | sed -n '/384,400/,$p' | cut -d"'" -f2

# Ended before the program is closed: a screen reader that listens to keys has each one passed to
# it before the program handles it.
stop_orca
close_answering_yes "$main"
echo "1 passed, 0 failed"
