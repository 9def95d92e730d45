#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the constant-acceleration window as a user does, by clicking the main window's «1 g»
button where the program reports it to be, and reads the crew's time through the accessibility
bus, as a screen reader reads it, for the 1 g ship braking at halfway: Alpha Centauri in about
three and a half years, the centre of the galaxy in 19.8, Andromeda in 28.6; and the
acceleration that takes the crew to Andromeda in twenty years. Leaves the window open on Andromeda
for a screenshot.

Usage: acceleration.py DECIMAL GROUPING   (such as U+002C U+002E; the main window showing, its
                                           splash clicked away)
"""
import re
import sys
import time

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
    # Backwards: the acceleration that brings the crew to Andromeda in twenty years.
    figures.type_over(figures.control(win, "Years of the crew's time to arrive within", "text"),
                      figures.local("20"))
    figures.expect(win, "Acceleration needed to arrive within that time", figures.local("1.47 g"),
                   "Andromeda Galaxy in 20 years")
    failures += len(figures.failures)
    print(f"{len(JOURNEYS) + figures.compared - failures} figures as expected, {failures} not")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
