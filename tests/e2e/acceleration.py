#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the constant-acceleration window as a user does, by clicking the main window's «1 g»
button where the program reports it to be, and reads the crew's time through the accessibility
bus, as a screen reader reads it, for the 1 g ship braking at halfway: Alpha Centauri in about
three and a half years, the centre of the galaxy in 19.8, Andromeda in 28.6; and the
acceleration that takes the crew to Andromeda in twenty years, asked on the results' second page;
and Proxima Centauri with a top speed of a tenth of light's. Then hostile input, typed and pasted
through the X server's clipboard: a number with the other decimal symbol, an acceleration below
the least, a pasted line break before a negative number, a paste longer than a field takes, and
the round trip offered under the halfway plan only. Leaves the window open on Andromeda at 1 g for
a screenshot.

Usage: acceleration.py DECIMAL GROUPING   (such as U+002C U+002E; the main window showing, its
                                           splash clicked away)
"""
import re
import subprocess
import os
import sys
import time

from atspi_tree import Atspi, descendants, showing

import read_figures as figures  # the same clicks, keys and reading of texts

DESTINATION = "Destination"
CREW_TIME = "Journey time for the crew"
EARTH_TIME = "Journey time on Earth"

# Entries of the destination list, the crew's time in years it may show (inclusive), and the time
# on Earth as an English format writes it.
JOURNEYS = [
    (3, "Alpha Centauri", 3.4, 3.6, None),
    (6, "Milky Way Centre", 19.8, 19.8, "26,001.9 years"),
    (8, "Andromeda Galaxy", 28.6, 28.6, "2,500,001.9 years"),
]

# The calendar of the duration texts: twelve months of 30.5 days.
UNITS = {"Y:M:D": (1, 1 / 12, 1 / 366), "M:D:H": (1 / 12, 1 / 366, 1 / 8784),
         "D:H:M": (1 / 366, 1 / 8784, 1 / 527040), "H:M:S": (1 / 8784, 1 / 527040, 1 / 31622400)}


def years(text):
    """The years a time text stands for, or None."""
    counted = re.fullmatch(r"([\d" + re.escape(figures.GROUPING) + r"]+)(?:" +
                           re.escape(figures.DECIMAL) + r"(\d))? years", text)
    if counted:
        return float(counted.group(1).replace(figures.GROUPING, "") + "." +
                     (counted.group(2) or "0"))
    duration = re.fullmatch(r"(\d+) : +(\d+) : +(\d+)  (Y:M:D|M:D:H|D:H:M|H:M:S)", text)
    if duration:
        sizes = UNITS[duration.group(4)]
        return sum(int(duration.group(i + 1)) * sizes[i] for i in range(3))
    return None


def text_when_settled(win, name):
    """The control's text once it has stopped changing, as keys may still be on their way."""
    node = figures.control(win, name)
    last, since = None, time.monotonic()
    deadline = since + 10
    while time.monotonic() < deadline:
        text = figures.text_of(node)
        if text != last:
            last, since = text, time.monotonic()
        elif text and time.monotonic() - since > 0.5:
            return text
        time.sleep(0.05)
    return last


PROBLEM = "Problem with the input"
ACCELERATION = "Acceleration in g"
CREW_YEARS = "Years of the crew's time to arrive within"


def show_page(win, tab):
    """Turns the results to the page of that tab, by its accessible action, as assistive
    technology does."""
    subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "atspi_do.py"),
                    "Press", win.get_name(), tab], check=True)


def check_top_speed(win):
    """Proxima Centauri at 1 g, stopping the engine at a tenth of light's speed: some 42 years of
    coasting for the crew; unchecked, the field is out of use again."""
    figures.choose(win, DESTINATION, 10)
    destination = figures.control(win, DESTINATION, "combo box")
    figures.wait_until(lambda: figures.text_of(destination).startswith("Proxima"),
                       "Proxima Centauri is chosen")
    box = figures.control(win, "Stop accelerating at", "check box")
    figures.set_checked(box, True)
    speed = figures.control(win, "Top speed as a percentage of the speed of light", "text")
    figures.wait_until(lambda: speed.get_state_set().contains(Atspi.StateType.ENABLED),
                       "the top speed's field is in use once checked")
    figures.type_over(speed, "10")
    figures.expect(win, CREW_TIME, figures.local("42.3 years"), "Proxima at a tenth of light")
    figures.set_checked(box, False)
    figures.wait_until(lambda: not speed.get_state_set().contains(Atspi.StateType.ENABLED),
                       "the top speed's field is out of use once unchecked")


def paste_over(field, text):
    """Puts the text on the X server's clipboard and pastes it over the field with Ctrl+V."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True)
    figures.click(field)
    figures.wait_until(lambda: field.get_state_set().contains(Atspi.StateType.FOCUSED),
                       f"{field.get_name()!r} has the focus")
    subprocess.run(["xdotool", "key", "ctrl+a", "ctrl+v"], check=True)


def check_hostile_input(win):
    """Each refusal says why; each field keeps what the user sees."""
    other = "1.5" if figures.DECIMAL == "," else "1,5"
    symbol = "the point" if figures.DECIMAL == "." else "the comma"
    acceleration = figures.control(win, ACCELERATION, "text")
    figures.type_over(acceleration, other)
    figures.expect(win, PROBLEM, "The acceleration is not a number. Your decimal symbol is "
                   f"{symbol}, as in 1{figures.DECIMAL}5.", "the other decimal symbol")
    figures.type_over(acceleration, figures.local("0.0000005"))
    figures.expect(win, PROBLEM, figures.local("The acceleration must be at least 0.000001 g."),
                   "below a millionth of a g")
    paste_over(acceleration, "\n-1e400")
    figures.expect(win, ACCELERATION, "-1e400", "the pasted line break dropped")
    figures.expect(win, PROBLEM, "The acceleration must be greater than 0 g.",
                   "a pasted negative number")
    paste_over(acceleration, "\t\u200f1\u202e\r\n")
    figures.expect(win, ACCELERATION, "1", "pasted blanks and direction marks dropped")

    show_page(win, "Arrive in time")
    crew = figures.control(win, CREW_YEARS, "text")
    figures.type_over(crew, "3")
    paste_over(crew, "1." + "0" * 40 + "e5")
    figures.expect(win, PROBLEM, "The crew's time cannot be longer than 40 characters.",
                   "a paste longer than the field takes")
    figures.expect(win, CREW_YEARS, "3", "the field's last text kept")

    round_trip = figures.control(win, "There and back, home the same way", "check box")
    figures.select(figures.control(win, "Accelerate all the way", "radio button"))
    figures.wait_until(
        lambda: not round_trip.get_state_set().contains(Atspi.StateType.ENABLED),
        "the round trip is out of use while flying past")
    # The note, a caption read by its name, shows only now: it is looked for now, not among the
    # controls read before.
    note = "A ship flying past never stops to turn home."
    figures.wait_until(lambda: any(node.get_name() == note and showing(node)
                                   for node in descendants(win)), f"the window says {note!r}")
    print(f"ok   flying past: {note!r}")
    figures.select(figures.control(win, "Brake at the halfway point", "radio button"))
    figures.wait_until(lambda: round_trip.get_state_set().contains(Atspi.StateType.ENABLED),
                       "the round trip is offered again under the halfway plan")


def main():
    main_window = figures.window("Farstride")
    figures.click(figures.control(main_window, "1 g", "push button"))
    win = figures.window("Constant acceleration")
    failures = 0
    for entry, name, fewest, most, earth in JOURNEYS:
        figures.choose(win, DESTINATION, entry)
        destination = figures.control(win, DESTINATION, "combo box")
        figures.wait_until(lambda: figures.text_of(destination).startswith(name),
                           f"{name} is chosen")
        crew = text_when_settled(win, CREW_TIME)
        shown = years(crew or "")
        ok = shown is not None and fewest <= shown <= most
        print(f"{'ok  ' if ok else 'FAIL'} {name}: {CREW_TIME}: {crew!r} "
              f"(between {fewest} and {most} years)")
        failures += not ok
        if earth is not None:
            figures.expect(win, EARTH_TIME, figures.local(earth), name)
    check_top_speed(win)
    check_hostile_input(win)
    figures.choose(win, DESTINATION, 8)
    # Backwards: the acceleration that brings the crew to Andromeda in twenty years.
    figures.type_over(figures.control(win, "Years of the crew's time to arrive within", "text"),
                      figures.local("20"))
    figures.expect(win, "Acceleration needed to arrive within that time", figures.local("1.47 g"),
                   "Andromeda Galaxy in 20 years")
    show_page(win, "Journey")
    failures += len(figures.failures)
    print(f"{len(JOURNEYS) + figures.compared - failures} figures as expected, {failures} not")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
