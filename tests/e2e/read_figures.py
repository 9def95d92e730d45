#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running program as a user does (clicks and keys through the X server) and reads
every figure it shows through the accessibility bus, as a screen reader does: the light year,
the speed of light, every way of travelling for one light year, a set of journeys and a set of
do-it-yourself journeys. Each is compared with the text expected under the regional format whose
decimal and grouping characters are given as code points.

Usage: read_figures.py DECIMAL GROUPING   (such as U+002C U+202F; the main window showing, its
                                           splash clicked away; leaves the do-it-yourself
                                           window open)
"""
import sys
import time

from atspi_tree import (Atspi, descendants, has_role, program_windows, showing, text_of,
                        wait_until)
from gi.repository import GLib

DECIMAL, GROUPING = (chr(int(code.removeprefix("U+"), 16)) for code in sys.argv[1:3])
ONE = "Just this one"

# The figures as an English format writes them; local() turns them into the format under test.
LIGHT_YEAR = [
    # unit, in words, length of a light year, speed of light per second and per hour
    ("Kilometers", False, "9,460,730,472,581", "299,792 kps", "1,079,252,849 kph"),
    ("Kilometers", True, "9.46 trillion", "299,792 kps", "1.08 billion kph"),
    ("Miles", False, "5,878,625,352,017", "186,282 mps", "670,616,627 mph"),
    ("Miles", True, "5.88 trillion", "186,282 mps", "670.62 million mph"),
]

CURRENT = ("Using current technology", "Way of travelling with current technology")
THEORETICAL = ("Theoretically possible", "Theoretically possible way of travelling")
FICTION = ("Science fiction", "Science-fiction way of travelling")

# One light year: class, entry, time, passenger time, generations, passenger generations and the
# speed compared with light (its fixed words, then its figure); None where hidden.
ONE_LIGHT_YEAR = [
    (CURRENT, 0, "10,792,528 years", None, "431,701", None, None),
    (CURRENT, 1, "1,349,066 years", None, "53,963", None, None),
    (CURRENT, 2, "26,981 years", None, "1,079", None, None),
    (CURRENT, 3, "17,577 years", None, "703", None, None),
    (CURRENT, 4, "1,569 years", None, "63", None, None),
    (THEORETICAL, 0, "100 :   0 :   0  Y:M:D", "99 : 11 : 28  Y:M:D", "4", "4",
     ("... so 1% is       ", "10,792,528 kph")),
    (THEORETICAL, 1, "10 :   0 :   0  Y:M:D", "9 : 11 : 12  Y:M:D", ONE, ONE,
     ("... so 10% is   ", "107,925,285 kph")),
    (THEORETICAL, 2, "2 :   0 :   0  Y:M:D", "1 :   8 : 23  Y:M:D", ONE, ONE,
     ("... so 50% is   ", "539,626,424 kph")),
    (THEORETICAL, 3, "1 :   0 :   3  Y:M:D", "1 : 21 : 15  M:D:H", ONE, ONE,
     ("... so 99% is   ", "1,068,460,320 kph")),
    (FICTION, 0, "1 :   6 : 11  M:D:H", "5 :   5 :   9  D:H:M", ONE, ONE,
     ("... so 10 x 99% \u2261       ", "10,684,603,203 kph")),
    (FICTION, 1, "3 : 16 : 43  D:H:M", "12 : 30 : 59  H:M:S", ONE, ONE,
     ("... so 100 x 99% \u2261   ", "106,846,032,031 kph")),
    (FICTION, 2, "8 : 52 : 21  H:M:S", "1 : 15 :   5  H:M:S", ONE, ONE,
     ("... so 1,000 x 99% \u2261   ", "1,068,460,320,312 kph")),
    (FICTION, 3, "0 :   0 : 31  H:M:S", "0 :   0 :   4  H:M:S", ONE, ONE,
     ("... so 1,000,000 x 99% \u2261   ", "1,068,460,320,312,000 kph")),
]

TIME_PER_LIGHT_YEAR = {(row[0][0], row[1]): row[2] for row in ONE_LIGHT_YEAR}

SOLAR = ("Solar system", "Destination in the Solar System")
OUTER = ("Outer Space", "Destination in outer space")

# Journeys: class, entry, destination kind, destination, time, passenger time, generations and
# passenger generations; None where hidden.
JOURNEYS = [
    (CURRENT, 0, SOLAR, 0, "5 :   7 : 19  M:D:H", None, ONE, None),
    (CURRENT, 0, SOLAR, 1, "1,654 years", None, "66", None),
    (CURRENT, 3, SOLAR, 2, "11 years", None, ONE, None),
    (CURRENT, 0, OUTER, 0, "43,170,112 years", None, "1,726,804", None),
    (THEORETICAL, 0, SOLAR, 2, "22 : 18 : 52  D:H:M", "22 : 18 : 50  D:H:M", ONE, ONE),
    (THEORETICAL, 0, OUTER, 6, "2,300,000,000 years", "2,299,884,997 years", "92,000,000",
     "91,995,400"),
    (THEORETICAL, 2, OUTER, 1, "3,200 years", "2,771 years", "128", "111"),
    (FICTION, 3, OUTER, 6, "23 years", "3 years", ONE, ONE),
]

# Do-it-yourself journeys: kind of speed, unit of the distance, the fields typed (English
# numbers) and the figures expected.
DIY_JOURNEYS = [
    ("Current technology", "Kilometers",
     [("Speed per hour", "1000"), ("Journey distance", "1000000000")],
     [("The journey calculated",
       "At 1,000 kph a journey of 1,000,000,000 kilometers will take"),
      ("Journey time", "114 years"), ("Generations for the journey", "5")]),
    ("Theoretically possible", "Kilometers",
     [("Speed as a percentage of the speed of light", "99.5"), ("Journey distance", "1234.5")],
     [("The journey calculated",
       "At 99.5% of the speed of light a journey of 1,234.5 kilometers will take"),
      ("Journey time", "0 :   0 :   1  H:M:S"),
      ("Passenger time of the journey", "0 :   0 :   1  H:M:S"),
      ("Travel speed", "1,073,856,585 kph")]),
    ("Theoretically possible", "Light years",
     [("Speed as a percentage of the speed of light", "50"), ("Journey distance", "4.24")],
     [("The journey calculated",
       "At 50% of the speed of light a journey of 4.24 light years will take"),
      ("Journey time", "8 :   5 : 23  Y:M:D"),
      ("Passenger time of the journey", "7 :   4 :   3  Y:M:D"),
      ("Travel speed", "539,626,424 kph")]),
    ("Science fiction", "Light years",
     [("Multiple of the percentage of the speed of light", "1000"),
      ("Percentage of the speed of light", "99"), ("Journey distance", "4.24")],
     [("The journey calculated",
       "At a speed equivalent to 1,000 x 99% of the speed of light a journey of 4.24 light "
       "years will take"),
      ("Journey time", "1 : 13 : 37  D:H:M"),
      ("Passenger time of the journey", "5 : 18 : 25  H:M:S"),
      ("Length of the wormhole", "40,113,497,204 kilometers")]),
]


def local(text):
    """An English number text in the format under test: a comma or point between digits."""
    out = []
    for i, c in enumerate(text):
        between_digits = 0 < i < len(text) - 1 and text[i - 1].isdigit() and text[i + 1].isdigit()
        if between_digits and c == ",":
            out.append(GROUPING)
        elif between_digits and c == ".":
            out.append(DECIMAL)
        else:
            out.append(c)
    return "".join(out)


_controls = {}


def gone(node):
    """Whether the program no longer knows the node: a control that appears is a new one."""
    try:
        node.get_role()
        return False
    except GLib.Error:
        return True


def named(win, name):
    """Every control of the window with this name; the window's controls are read again once one
    of them is gone."""
    if win not in _controls or any(gone(node) for node in _controls[win].get(name, [])):
        index = {}
        for node in descendants(win):
            # A figure's name holds its meaning and then the figure itself.
            index.setdefault(node.get_name().split(": ")[0], []).append(node)
        _controls[win] = index
    return _controls[win].get(name, [])


def window(title):
    """The active window of the program with this title, waiting for it: a click before the
    window manager has put it on screen would land on what lies below."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for win in program_windows():
            if win.get_name() == title and win.get_state_set().contains(Atspi.StateType.ACTIVE):
                return win
        time.sleep(0.1)
    sys.exit(f"FAIL: no window {title!r} on the accessibility bus")


def control(win, name, role=None):
    """The showing control of this name (names repeat in panels that take turns)."""
    for node in named(win, name):
        if showing(node) and (role is None or has_role(node, role)):
            return node
    sys.exit(f"FAIL: no control {name!r} shown in {win.get_name()!r}")


def checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


# Clicks and keys go through the X server's test extension, as from the mouse and keyboard; the
# program handles them in its own time.
def click(node):
    box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")


# A click whose effect cannot be seen might reach the program after a later focus change: only
# what changes a state is clicked, and the change is waited for.
def select(radio):
    if not checked(radio):
        click(radio)
        wait_until(lambda: checked(radio), f"{radio.get_name()!r} is selected")


def set_checked(box, wanted):
    if checked(box) != wanted:
        click(box)
        wait_until(lambda: checked(box) == wanted, f"{box.get_name()!r} is {wanted}")


KEYSYMS = {"BackSpace": 0xFF08, "Home": 0xFF50, "Down": 0xFF54, "End": 0xFF57}


def keys(*names):
    """Named keys, or characters of the printable ASCII range, whose keysym is their code."""
    for name in names:
        keysym = KEYSYMS[name] if name in KEYSYMS else ord(name)
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def type_over(field, text):
    """Clicks into the field, deletes what it holds key by key and types the text."""
    click(field)
    wait_until(lambda: field.get_state_set().contains(Atspi.StateType.FOCUSED),
               f"{field.get_name()!r} has the focus")
    keys("End", *["BackSpace"] * len(text_of(field)), *text)


def choose(win, list_name, entry):
    """Picks an entry of a closed drop-down list with the keyboard. The focus is given over the
    accessibility bus, the keys go through the X server: the caller waits for the keys' effect
    before the focus moves on, or a key still on its way would reach the next list."""
    if not Atspi.Component.grab_focus(control(win, list_name, "combo box")):
        sys.exit(f"FAIL: {list_name!r} cannot take the focus")
    keys("Home", *["Down"] * entry)


failures = []
compared = 0


def expect(win, name, expected, what):
    """Waits up to ten seconds for the figure, as the program answers the last click or key."""
    global compared
    compared += 1
    deadline = time.monotonic() + 10
    while True:
        node = next(iter(named(win, name)), None)
        shown = node is not None and showing(node)
        actual = text_of(node) if shown else None
        if actual == expected or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    status = "ok  " if actual == expected else "FAIL"
    print(f"{status} {what}: {name}: {actual!r}" + ("" if actual == expected else
                                                     f", expected {expected!r}"))
    if actual != expected:
        failures.append(f"{what}: {name}")


def optional(text):
    return None if text is None else local(text)


def check_light_year(main):
    for unit, in_words, distance, speed, per_hour in LIGHT_YEAR:
        select(control(main, unit, "radio button"))
        set_checked(control(main, "Short version", "check box"), in_words)
        what = f"{unit}{' in words' if in_words else ''}"
        expect(main, "Length of a light year", local(distance), what)
        expect(main, "Speed of light per second", local(speed), what)
        expect(main, "Speed of light per hour", local(per_hour), what)
    select(control(main, "Kilometers", "radio button"))
    set_checked(control(main, "Short version", "check box"), False)
    expect(main, "Length of a light year", local("9,460,730,472,581"), "back to kilometers")


def check_one_light_year(main):
    for (radio, list_name), entry, time_, dilated, gens, gens_dilated, speed in ONE_LIGHT_YEAR:
        select(control(main, radio, "radio button"))
        choose(main, list_name, entry)
        what = f"{radio}, entry {entry}"
        expect(main, "Time to travel one light year", local(time_), what)
        expect(main, "Passenger time to travel one light year", optional(dilated), what)
        expect(main, "Generations to travel one light year", local(gens), what)
        expect(main, "Passenger generations to travel one light year", optional(gens_dilated),
               what)
        expect(main, "Speed compared with the speed of light",
               None if speed is None else speed[0] + local(speed[1]), what)


def check_journeys(main):
    for (radio, list_name), entry, (kind, places), place, time_, dilated, gens, gens_dilated \
            in JOURNEYS:
        select(control(main, radio, "radio button"))
        choose(main, list_name, entry)
        what = f"{radio}, entry {entry}, {kind} {place}"
        expect(main, "Time to travel one light year", local(TIME_PER_LIGHT_YEAR[radio, entry]),
               what)
        select(control(main, kind, "radio button"))
        choose(main, places, place)
        expect(main, "Time to reach the destination", local(time_), what)
        expect(main, "Passenger time to reach the destination", optional(dilated), what)
        expect(main, "Generations to reach the destination", local(gens), what)
        expect(main, "Passenger generations to reach the destination", optional(gens_dilated),
               what)


def check_diy(main):
    click(control(main, "DIY", "push button"))
    diy = window("Do It Yourself")
    for kind, unit, fields, figures in DIY_JOURNEYS:
        select(control(diy, kind, "radio button"))
        select(control(diy, unit, "radio button"))
        for name, typed in fields:
            type_over(control(diy, name, "text"), local(typed))
        click(control(diy, "Calculate", "push button"))
        for name, expected in figures:
            expect(diy, name, local(expected), f"do it yourself, {kind}")


def main():
    main_window = window("Farstride")
    check_light_year(main_window)
    check_one_light_year(main_window)
    check_journeys(main_window)
    check_diy(main_window)
    print(f"{compared - len(failures)} figures as expected, {len(failures)} not")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
