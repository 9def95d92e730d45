#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program sent SIGTERM, as a session's end sends it, and SIGINT, as Ctrl+C in a terminal
# does, while its splash waits for a click: it must close its windows and end with status 0.
#
# Usage: termination_signals.sh PROGRAM
set -euo pipefail

program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for signal in TERM INT; do
    # The time line tells when the windows are being painted, by then the signals are handled.
    FARSTRIDE_TIMELINE=1 QT_QPA_PLATFORM=offscreen "$program" 2>"$out/stderr" &
    pid=$!
    for _ in $(seq 300); do
        grep -q '^timeline .* painting' "$out/stderr" && break
        sleep 0.1
    done
    grep -q '^timeline .* painting' "$out/stderr" || fail "the program painted nothing"
    kill -"$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "SIG$signal ended the program with status $status, not 0"
    echo "SIG$signal: the windows closed and the program ended with status 0"
done
