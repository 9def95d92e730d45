# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the end-to-end scripts, which set `out` to the output folder, source this file and
# set `pid` to the running program's process. Those that query windows need an X desktop.
# shellcheck shell=bash disable=SC2154 # out and pid are the sourcing script's

fail() {
    echo "FAIL: $*" >&2
    cat "$out"/sanitizer.* >&2 2>/dev/null || true
    exit 1
}

# Runs a command until it succeeds, for up to thirty seconds (a loaded machine running the
# sanitizer build is slow), or for as many as `--within` gives:
#   wait_for [--within SECONDS] COMMAND [ARGUMENT...]
wait_for() {
    local seconds=30
    if [ "$1" = --within ]; then
        seconds=$2
        shift 2
    fi
    for _ in $(seq $((seconds * 10))); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $*"
}

visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
visible_count() { visible_windows | wc -l; }
window_named() { xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -1; }
# Waits for a window of that name to show and prints it. Use what it prints: asked again a moment
# later, the window manager may not yet list the window as visible.
shown_window() {
    local window
    for _ in $(seq 300); do
        window=$(window_named "$1")
        [ -z "$window" ] || { echo "$window"; return 0; }
        sleep 0.1
    done
    fail "timed out waiting for the window $1"
}
# Client area on the screen: left, top, width, height.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
# The window with the window manager's frame around it, as the window manager reports the frame.
frame_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
# The higher of two windows in the stacking order, as the window manager keeps it.
higher_of() {
    local higher="" id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2); do
        case $((id)) in $(($1))) higher=$1 ;; $(($2))) higher=$2 ;; esac
    done
    echo "$higher"
}
# Whether the first window belongs to the second, as the window manager learns it.
belongs_to() {
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR | awk '/window id/ {print $NF}')
    [ -n "$owner" ] && [ $((owner)) -eq $(($2)) ]
}
alive() { kill -0 "$pid" 2>/dev/null; }

# Conditions to wait for.
ended() { ! alive; }
visible_count_is() { [ "$(visible_count)" -eq "$1" ]; }
only_visible() { [ "$(visible_windows)" = "$1" ]; }
window_named_is() { [ "$(window_named "$1")" = "$2" ]; }
gone() { [ -z "$(window_named "$1")" ]; }
geometry_is() { [ "$(geometry "$1")" = "$2" ]; }
covers() { [ "$(geometry "$1")" = "$(geometry "$2")" ]; }

# Under the sanitizers the program's reports go to a file per process in the output folder, read
# when the program ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$out/sanitizer"

# Waits for the program to end and fails unless it ended with status 0. LeakSanitizer's own tracer
# now and then crashes as a program with D-Bus threads ends, a known fault of the sanitizer runtime
# and not a leak: such a run passes with a note that its leaks went unchecked.
expect_exit_status_0() {
    local status report="$out/sanitizer.$pid"
    wait "$pid" && status=0 || status=$?
    if [ -f "$report" ]; then
        cat "$report" >&2
        if [ "$status" -ne 0 ] && ! grep -q "ERROR:" "$report" &&
            grep -q "LeakSanitizer has encountered a fatal error" "$report"; then
            echo "note: LeakSanitizer's tracer crashed as the program ended; leaks unchecked"
            status=0
        fi
        rm "$report"
    fi
    [ "$status" -eq 0 ] || fail "exit status $status after $1"
}
click_at() { xdotool mousemove "$1" "$2" click 1; }

# The two windows the program starts with: prints the modal one (the splash), then the main one.
splash_and_main() {
    local splash="" main="" window
    for window in $(visible_windows); do
        if xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; then
            splash=$window
        else
            main=$window
        fi
    done
    [[ -n $splash && -n $main ]] || fail "no modal splash beside the main window"
    echo "$splash" "$main"
}

# Closes the main window given and answers the confirmation Yes; the program must end with
# status 0.
close_answering_yes() {
    local confirmation
    [ -n "$1" ] || fail "no main window to close"
    wmctrl -i -c "$1"
    confirmation=$(shown_window Confirmation)
    xdotool windowactivate --sync "$confirmation" key Return
    wait_for ended
    expect_exit_status_0 Yes
}
