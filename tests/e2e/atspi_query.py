#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks the running program over the accessibility bus where a control is and what it shows, as
assistive technology does: the end-to-end tests find what they click and read what they check
through it, not through positions copied from the window definitions. Waits up to thirty seconds
for the window and a showing control of that name (a figure's name holds its meaning, then ": "
and the figure).

Usage: atspi_query.py centre WINDOW CONTROL [ROLE]   prints the control's centre on the screen, "X Y"
       atspi_query.py box WINDOW CONTROL [ROLE]      prints its box on the screen, "X Y WIDTH HEIGHT"
       atspi_query.py window WINDOW                  prints the window's box on the screen, likewise
       atspi_query.py focused WINDOW                 prints the name of the control with the focus
       atspi_query.py text WINDOW CONTROL            prints the text it shows
       atspi_query.py expect WINDOW CONTROL TEXT     waits up to ten seconds until it shows TEXT
       atspi_query.py checked WINDOW CONTROL         waits up to ten seconds until it is checked

In TEXT, a comma between two digits stands for the digit grouping the program writes in the
session's regional format, as it writes the light year on the main window ("9,460,730,472,581"
in English); the window "Farstride" must be open for it.
"""
import sys
import time

from atspi_tree import (Atspi, descendants, has_role, program_windows, showing, text_of,
                        wait_until)


def find(title, name, role=None, text=False):
    """The showing control of this name in the showing window of this title, or None; with text,
    one that shows a text (a label of the same name may stand beside a field)."""
    for window in program_windows():
        if not showing(window) or window.get_name() != title:
            continue
        for node in descendants(window):
            if showing(node) and node.get_name().split(": ")[0] == name and \
                    (role is None or has_role(node, role)) and \
                    (not text or "Text" in node.get_interfaces()):
                return node
    return None


def wait_for(title, name, role=None, text=False, seconds=30):
    deadline = time.monotonic() + seconds
    while True:
        node = find(title, name, role, text)
        if node is not None:
            return node
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: no {role or 'control'} {name!r} showing in {title!r} on the "
                     "accessibility bus")
        time.sleep(0.1)


def shown_window(title):
    deadline = time.monotonic() + 30
    while True:
        for window in program_windows():
            if showing(window) and window.get_name() == title:
                return window
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: no window {title!r} showing on the accessibility bus")
        time.sleep(0.1)


def print_box(node):
    box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    print(box.x, box.y, box.width, box.height)


def in_drop_down_list(node):
    """Whether the node is an entry of a drop-down list: Qt 6.8 reports the list's current entry
    focused all the time, whether or not the list has the focus."""
    parent = node.get_parent()
    while parent is not None and not has_role(parent, "frame"):
        if has_role(parent, "combo box"):
            return True
        parent = parent.get_parent()
    return False


def focused(title):
    """The name of the showing control that has the focus in the showing window of this title, or
    an empty text."""
    for window in program_windows():
        if showing(window) and window.get_name() == title:
            for node in descendants(window):
                if node.get_state_set().contains(Atspi.StateType.FOCUSED) and \
                        not in_drop_down_list(node):
                    return node.get_name()
    return ""


def local(text):
    """An English number text with the program's digit grouping between digits."""
    light_year = text_of(wait_for("Farstride", "Length of a light year", text=True))
    grouping = light_year[1]
    return "".join(grouping if c == "," and 0 < i < len(text) - 1 and text[i - 1].isdigit()
                   and text[i + 1].isdigit() else c for i, c in enumerate(text))


def main(command, title, name, *rest):
    if command == "centre":
        box = Atspi.Component.get_extents(wait_for(title, name, *rest[:1]), Atspi.CoordType.SCREEN)
        print(box.x + box.width // 2, box.y + box.height // 2)
    elif command == "box":
        print_box(wait_for(title, name, *rest[:1]))
    elif command == "text":
        print(text_of(wait_for(title, name, text=True)))
    elif command == "expect":
        expected = local(rest[0])
        node = wait_for(title, name, text=True)
        deadline = time.monotonic() + 10
        while (shown := text_of(node)) != expected and time.monotonic() < deadline:
            time.sleep(0.05)
        if shown != expected:
            sys.exit(f"FAIL: {title}: {name}: {shown!r}, expected {expected!r}")
        print(f"ok   {title}: {name}: {shown!r}")
    elif command == "checked":
        node = wait_for(title, name)
        wait_until(lambda: node.get_state_set().contains(Atspi.StateType.CHECKED),
              f"{name!r} in {title!r} is checked")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "focused":
        print(focused(sys.argv[2]))
    elif len(sys.argv) == 3 and sys.argv[1] == "window":
        print_box(shown_window(sys.argv[2]))
    elif len(sys.argv) < 4:
        sys.exit(__doc__)
    else:
        main(*sys.argv[1:])
