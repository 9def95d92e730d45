#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a Wayland desktop of its own: a headless weston with its own runtime folder and
# socket, and a session bus (on which the accessibility bus is found). Ends with status 77, for a
# skipped test, when weston cannot start here.
#
# Usage: wayland_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail

work=$(mktemp -d)
weston=""
stop() {
    [ -z "$weston" ] || kill "$weston" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

if ! command -v weston >/dev/null; then
    echo "SKIP: no weston"
    exit 77
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=farstride-e2e
unset DISPLAY
# Its debugging interface lets the test read the compositor's scene and take screenshots.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1280 \
    --height=1024 --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
    if weston-debug -l >/dev/null 2>&1; then break; fi
    if ! kill -0 "$weston" 2>/dev/null; then break; fi
    sleep 0.1
done
if ! weston-debug -l >/dev/null 2>&1; then
    echo "SKIP: weston did not start: $(tail -3 "$work/weston.log")"
    exit 77
fi
echo "weston on $WAYLAND_DISPLAY"
dbus-run-session -- "$(dirname "$0")/with_accessibility_bus.sh" "$@"
