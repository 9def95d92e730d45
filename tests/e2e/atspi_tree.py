# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end scripts share to find their way through the running program on the
accessibility bus, as assistive technology does: its windows, their controls and the text a
control shows."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401

PROGRAM = "farstride"


def showing(node):
    return node is not None and node.get_state_set().contains(Atspi.StateType.SHOWING)


def has_role(node, role):
    """Whether the node has the role named as AT-SPI 2.46 names it ("push button"). Compared by
    value: later versions name some roles otherwise ("button")."""
    return node.get_role() == getattr(Atspi.Role, role.upper().replace(" ", "_"))


def children(node):
    return (node.get_child_at_index(i) for i in range(node.get_child_count()))


def descendants(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from descendants(child)


def program_windows():
    """The program's top-level windows, shown or not."""
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_name() == PROGRAM:
            yield from (window for window in children(app) if window is not None)


def text_of(node):
    if "Text" not in node.get_interfaces():
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def wait_until(condition, what, seconds=10):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: timed out waiting until {what}")
        time.sleep(0.02)
