#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a desktop of its own: a virtual X server on a free display, a window manager
# and a session bus (on which the accessibility bus is found). The server or the window manager
# now and then fails to come up; that is noticed at once and the whole start is tried once more.
#
# Usage: x_session.sh [--screen WIDTHxHEIGHT] COMMAND [ARGUMENTS...]   (the screen 1280x1024
#                                                                       unless given)
set -euo pipefail

screen=1280x1024
if [ "${1-}" = --screen ]; then
    screen=$2
    shift 2
fi

work=$(mktemp -d)
xvfb=""
wm=""
stop_desktop() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    xvfb=""
    wm=""
}
trap 'stop_desktop; rm -rf "$work"' EXIT

# Runs a command until it succeeds, for up to ten seconds while a process lives:
#   wait_while_alive PROCESS COMMAND [ARGUMENT...]
# On failure, `failure` says why.
failure=""
wait_while_alive() {
    local process=$1
    shift
    for _ in $(seq 100); do
        if "$@"; then return 0; fi
        if ! kill -0 "$process" 2>/dev/null; then
            failure="it ended"
            return 1
        fi
        sleep 0.1
    done
    failure="not within ten seconds"
    return 1
}

window_manager_answers() { wmctrl -m >/dev/null 2>&1; }

# Starts the server and the window manager, in this shell so that both can be stopped.
start_desktop() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb=$!
    if ! wait_while_alive "$xvfb" test -s "$work/display"; then
        failure="the X server did not start ($failure): $(tail -3 "$work/xvfb.log")"
        return 1
    fi
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    if ! wait_while_alive "$wm" window_manager_answers; then
        failure="the window manager did not start ($failure): $(tail -3 "$work/openbox.log")"
        return 1
    fi
}

if ! start_desktop; then
    echo "Starting the desktop failed, trying once more: $failure" >&2
    stop_desktop
    if ! start_desktop; then
        echo "FAIL: no desktop to test in: $failure" >&2
        exit 1
    fi
fi
echo "desktop on display $DISPLAY"
dbus-run-session -- "$(dirname "$0")/with_accessibility_bus.sh" "$@"
