#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the references the constant-acceleration window is checked against: a few hundred
journeys over the whole range, each computed here independently of the program's formulas, in
60-digit decimal arithmetic, from the rocket's rapidity: a leg of length L at acceleration a
reaches cosh(rapidity) = 1 + aL/c², and then
    the crew's time   = rapidity · c/a
    Earth's time      = sinh(rapidity) · c/a
    top speed         = tanh(rapidity) · c
    mass ratio        = e^(rapidity) per leg (a perfect photon rocket)
and, backwards, the acceleration for a crew's time found by bisection on the forward journey.

A second table plans journeys as the window's planner does: a top speed at which the ship
stops thrusting and coasts (a coast of length D at speed v takes D/v on Earth and D/(γv) on
board), a rocket's exhaust speed u (the mass ratio is e^(rapidity · c/u) over every burn) and a
payload (the fuel is the mass ratio less one, times the payload), distances in astronomical
units and parsecs too, the distance that a crew's time reaches, found by bisection on the
forward journey, and Newton's time, from t = √(2L/a) per leg or, at a top speed v, v/a and the
rest of the leg at v.

The constants are the program's own definitions: c = 299,792,458 m/s,
a year of 365.25 days, the light year as c times that year, a mile as 1 / 0.62137119 km, and
1 g = 9.80665 m/s².

Usage: acceleration_reference.py [--check]   (writes acceleration_reference.csv and
                                              acceleration_planner_reference.csv beside this
                                              script; with --check, only compares with them)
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
PI = D("3.14159265358979323846264338327950288419716939937510582097494459")
AU = KM * D("149597870.7")
PLANNER_UNITS = {**UNITS, "au": AU, "pc": AU * 648000 / PI}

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


PLANNER_HEADER = ("acceleration_g,distance,unit,plan,round_trip,top_speed_percent,exhaust_percent,"
                  "payload_tonnes,ship_years_asked,earth_years,ship_years,mass_ratio_log10,"
                  "fuel_log10,reachable_ly,newton_years")


def planned(g, metres, halfway, round_trip, top):
    """Crew's years, Earth's years and the rapidity gained and shed, with a top speed (a fraction
    of light's) or None."""
    a = g * G
    one_way = 2 if halfway else 1
    legs = one_way * (2 if round_trip else 1)
    leg = metres / one_way
    excess = a * leg / (C * C)
    coast = D(0)
    if top is not None:
        top_excess = 1 / (1 - top * top).sqrt() - 1
        if top_excess < excess:
            coast = leg - top_excess * C * C / a
            excess = top_excess
    rapidity = cosh_inverse(1 + excess)
    e = rapidity.exp()
    sinh = (e - 1 / e) / 2
    speed = (e - 1 / e) / (e + 1 / e) * C
    gamma = 1 + excess
    ship = legs * (rapidity * C / a + coast / (gamma * speed)) / YEAR
    earth = legs * (sinh * C / a + coast / speed) / YEAR
    return ship, earth, legs * rapidity


def reachable(g, ship_years, halfway, round_trip, top):
    """The distance in metres whose journey lasts the crew's time, by bisection on it."""
    low, high = D("1e-20"), D("1e60")
    for _ in range(180):
        middle = (low * high).sqrt()
        if planned(g, middle, halfway, round_trip, top)[0] < ship_years:
            low = middle
        else:
            high = middle
    return (low * high).sqrt()


def newton(g, metres, halfway, round_trip, top):
    a = g * G
    one_way = 2 if halfway else 1
    leg = metres / one_way
    peak = (2 * a * leg).sqrt()
    if top is not None and top * C < peak:
        v = top * C
        leg_time = v / a + (leg - v * v / (2 * a)) / v
    else:
        leg_time = (2 * leg / a).sqrt()
    return one_way * (2 if round_trip else 1) * leg_time / YEAR


def planner_rows():
    generator = random.Random(24)
    for index in range(150):
        g = D(typed(10 ** generator.uniform(-2, 2), 3))
        unit = ("km", "miles", "ly", "au", "pc")[index % 5]
        metres = 10 ** generator.uniform(6, 23)
        distance = D(typed(metres / float(PLANNER_UNITS[unit]), 4))
        metres = distance * PLANNER_UNITS[unit]
        halfway = index % 3 != 2
        round_trip = halfway and index % 2 == 1
        # A top speed now and then, from a crawl to a hair below light's, often never reached.
        top = D(typed(generator.choice([0.1, 1, 10, 50, 90, 99.9]) * generator.uniform(0.5, 1), 3)) \
            if index % 3 == 0 else None
        exhaust = D(typed(generator.choice([100, 100 / 3, 8, generator.uniform(1, 100)]), 3))
        payload = D(typed(10 ** generator.uniform(-2, 4), 3))
        fraction = top / 100 if top is not None else None
        ship, earth, rapidity = planned(g, metres, halfway, round_trip, fraction)
        log_ratio = rapidity * 100 / exhaust
        fuel_log10 = (((log_ratio.exp() - 1) * payload).ln()) / D(10).ln()
        asked = D(typed(float(ship) * 10 ** generator.uniform(-1, 1), 3))
        # Past some sixty rapidities a journey goes farther than this table's arithmetic reaches;
        # those rows leave the reach unasked.
        reach_rapidity = g * G * asked * YEAR / C / ((2 if halfway else 1) * (2 if round_trip else 1))
        reach = f"{reachable(g, asked, halfway, round_trip, fraction) / LIGHT_YEAR:.25e}" \
            if fraction is not None or reach_rapidity < 60 else ""
        yield ",".join([
            f"{g:f}", f"{distance:f}", unit, "halfway" if halfway else "fly_past",
            "1" if round_trip else "0", f"{top:f}" if top is not None else "", f"{exhaust:f}",
            f"{payload:f}", f"{asked:f}", f"{earth:.25e}", f"{ship:.25e}",
            f"{log_ratio / D(10).ln():.25e}", f"{fuel_log10:.25e}", reach,
            f"{newton(g, metres, halfway, round_trip, fraction):.25e}"])


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    tables = {
        "acceleration_reference.csv": "\n".join([HEADER, *rows()]) + "\n",
        "acceleration_planner_reference.csv": "\n".join([PLANNER_HEADER, *planner_rows()]) + "\n",
    }
    for name, table in tables.items():
        path = os.path.join(folder, name)
        if sys.argv[1:] == ["--check"]:
            with open(path, encoding="utf-8") as stored:
                if stored.read() != table:
                    sys.exit(f"FAIL: {path} is not what this script computes; run it again")
            continue
        with open(path, "w", encoding="utf-8") as out:
            out.write(table)
    if sys.argv[1:] == ["--check"]:
        print(f"{len(tables)} passed, 0 failed")


if __name__ == "__main__":
    main()
