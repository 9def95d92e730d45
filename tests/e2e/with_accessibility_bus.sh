#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the session's accessibility bus, as a desktop does at login, then runs the command. Qt 6.8
# joins the bus only when it is already there, where Qt 6.4 started it itself.
#
# Usage: with_accessibility_bus.sh COMMAND [ARGUMENTS...]   (inside a session bus)
set -euo pipefail

dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || { echo "FAIL: the accessibility bus did not start" >&2; exit 1; }
exec "$@"
