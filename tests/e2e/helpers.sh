# Shell helpers of the end-to-end scripts: failing, waiting, and the windows of the program whose
# process id is in $pid.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a condition for up to thirty seconds: a loaded machine running the sanitizer build is slow.
wait_for() {
    for _ in $(seq 300); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $1"
}

visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
visible_count() { visible_windows | wc -l; }
window_named() { xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -1; }
alive() { kill -0 "$pid" 2>/dev/null; }

# Closes the main window and answers the confirmation Yes; the program must end with status 0.
close_answering_yes() {
    wmctrl -i -c "$main"
    wait_for '[ -n "$(window_named Confirmation)" ]'
    xdotool windowactivate --sync "$(window_named Confirmation)" key Return
    wait_for '! alive'
    wait "$pid" && status=0 || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after Yes"
}
