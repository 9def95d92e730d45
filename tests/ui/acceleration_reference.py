#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the reference the constant-acceleration window is checked against: a few hundred
journeys over the whole range, each computed here independently of the program's formulas, in
60-digit decimal arithmetic, from the rocket's rapidity: a leg of length L at acceleration a
reaches cosh(rapidity) = 1 + aL/c², and then
    the crew's time   = rapidity · c/a
    Earth's time      = sinh(rapidity) · c/a
    top speed         = tanh(rapidity) · c
    mass ratio        = e^(rapidity) per leg (a perfect photon rocket)
and, backwards, the acceleration for a crew's time found by bisection on the forward journey.

The constants are the program's own definitions: c = 299,792,458 m/s,
a year of 365.25 days, the light year as c times that year, a mile as 1 / 0.62137119 km, and
1 g = 9.80665 m/s².

Usage: acceleration_reference.py [--check]   (writes acceleration_reference.csv beside this
                                              script; with --check, only compares with it)
"""
import os
import random
import sys
from decimal import Decimal as D, getcontext

getcontext().prec = 60

C = D(299792458)
YEAR = D(31557600)
LIGHT_YEAR = C * YEAR  # metres
KM = D(1000)
MILE = KM / D("0.62137119")
G = D("9.80665")
UNITS = {"km": KM, "miles": MILE, "ly": LIGHT_YEAR}

HEADER = ("acceleration_g,distance,unit,plan,round_trip,ship_years_asked,"
          "earth_years,ship_years,percent_short_of_light,factor_excess,mass_ratio_log10,"
          "needed_g")


def cosh_inverse(x):
    return (x + (x * x - 1).sqrt()).ln()


def journey(g, metres, halfway, round_trip):
    """Crew's years, Earth's years, percent short of light, γ − 1, log10 of the mass ratio."""
    a = g * G
    legs = (2 if halfway else 1) * (2 if round_trip else 1)
    leg = metres / 2 if halfway else metres
    excess = a * leg / (C * C)
    rapidity = cosh_inverse(1 + excess)
    e = rapidity.exp()
    sinh = (e - 1 / e) / 2
    tanh = (e - 1 / e) / (e + 1 / e)
    return (legs * rapidity * C / a / YEAR, legs * sinh * C / a / YEAR, 100 * (1 - tanh), excess,
            legs * rapidity / D(10).ln())


def needed(ship_years, metres, halfway, round_trip):
    """The acceleration in g that gives the crew's time, within or beyond the window's limits."""
    low, high = D("1e-40"), D("1e40")
    for _ in range(130):
        middle = (low * high).sqrt()
        if journey(middle, metres, halfway, round_trip)[0] > ship_years:
            low = middle
        else:
            high = middle
    return (low * high).sqrt()


def typed(value, digits):
    """A number as a user types it: plain decimals, a few significant digits."""
    text = f"{value:.{digits}g}"
    if "e" in text:
        text = f"{D(text):f}"
    return text


def rows():
    generator = random.Random(14)
    accelerations = [1, 1, 0.5, 2, 10] + [10 ** generator.uniform(-3, 6) for _ in range(95)]
    for index in range(300):
        g = D(typed(accelerations[index % len(accelerations)], 4))
        unit = ("km", "miles", "ly")[index % 3]
        # From a kilometre to a hundred billion light years, spread evenly in logarithm.
        metres = 10 ** generator.uniform(3, 26.97)
        distance = D(typed(metres / float(UNITS[unit]), 5))
        if distance * UNITS[unit] > 10 ** 11 * LIGHT_YEAR or distance <= 0:
            distance = D(1)
        halfway = index % 4 < 2
        # A ship that flies past never stops, so it does not come home.
        round_trip = halfway and index % 2 == 1
        metres = distance * UNITS[unit]
        ship, earth, short, excess, log10_ratio = journey(g, metres, halfway, round_trip)
        # Ask backwards for a crew's time near the journey's, now and then out of reach.
        asked = D(typed(float(ship) * 10 ** generator.uniform(-1.5, 1), 3))
        found = needed(asked, metres, halfway, round_trip)
        yield ",".join([
            f"{g:f}", f"{distance:f}", unit, "halfway" if halfway else "fly_past",
            "1" if round_trip else "0", f"{asked:f}",
            f"{earth:.25e}", f"{ship:.25e}", f"{short:.25e}", f"{excess:.25e}",
            f"{log10_ratio:.25e}", f"{found:.25e}"])


def main():
    table = "\n".join([HEADER, *rows()]) + "\n"
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "acceleration_reference.csv")
    if sys.argv[1:] == ["--check"]:
        with open(path, encoding="utf-8") as stored:
            if stored.read() != table:
                sys.exit(f"FAIL: {path} is not what this script computes; run it again")
        print("1 passed, 0 failed")
        return
    with open(path, "w", encoding="utf-8") as out:
        out.write(table)


if __name__ == "__main__":
    main()
