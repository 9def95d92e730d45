#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader learns of the running program over the accessibility bus: the splash as a
modal dialog, the main window as a window whose panels are groupings, the focus on the first
control, value labels read as their meaning and figure, lists read as their entry and the figures
it gives, and the change events that have a choice read out at once. Keys go through the X server
as from the keyboard.

Usage: screen_reader.py              (the program starting, its splash not yet clicked away)
       screen_reader.py --listening  (waits until a screen reader listens on the bus)
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from atspi_tree import has_role  # noqa: E402

failures = []


def check(holds, what):
    print(("ok   " if holds else "FAIL ") + what)
    if not holds:
        failures.append(what)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        yield child
        yield from descendants(child)


def has_state(node, state):
    return node.get_state_set().contains(state)


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def pump_until(condition, what, seconds=15):
    """Runs the bus's events until the condition holds; a failure when it never does."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    check(False, f"timed out waiting until {what}")
    sys.exit(1)


def program_window(title, role):
    def find():
        desktop = Atspi.get_desktop(0)
        for app in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count())):
            if app is None or app.get_name() != "farstride":
                continue
            for win in (app.get_child_at_index(i) for i in range(app.get_child_count())):
                if win and win.get_name() == title and has_role(win, role) \
                        and has_state(win, Atspi.StateType.ACTIVE):
                    return win
        return None
    return pump_until(find, f"an active {role} {title!r}")


def named(win, name, role):
    for node in descendants(win):
        if node.get_name() == name and has_role(node, role):
            return node
    check(False, f"a {role} named {name!r}")
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


spoken_changes = []


def on_text_inserted(event):
    if has_role(event.source, "combo box"):
        spoken_changes.append(event.any_data)


def wait_for_change(*parts):
    """Waits for a list to report a new text that holds every part."""
    return pump_until(lambda: next((text for text in spoken_changes
                                    if all(part in text for part in parts)), None),
                      f"a list reports {parts}")


def check_splash():
    splash = program_window("Farstride", "dialog")
    check(has_state(splash, Atspi.StateType.MODAL), "the splash is a modal dialog")
    picture = next(n for n in descendants(splash) if has_role(n, "image"))
    box = Atspi.Component.get_extents(picture, Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)


def check_main_window():
    main = program_window("Farstride", "frame")
    check(True, "the main window is a window (frame)")
    frames = [n.get_name() for n in descendants(main) if has_role(n, "frame")]
    check(not frames, f"no frame inside the main window: {frames}")
    for panel in ["Unit of length", "Class of travel", "Kind of destination"]:
        named(main, panel, "panel")
        check(True, f"{panel!r} is a grouping (panel)")

    focused = pump_until(lambda: next((n for n in descendants(main)
                                       if has_state(n, Atspi.StateType.FOCUSED)), None),
                         "a control has the focus")
    check(focused.get_name() == "Kilometers",
          f"the focus starts on the first control: {focused.get_name()!r}")

    label = named(main, "Time to travel one light year: 10,792,528 years", "label")
    check(text_of(label) == "10,792,528 years", "a value label gives its figure as its text")
    # A time is named in words, each unit spelt out; its text is what the label shows.
    journey = named(main, "Time to reach the destination: 5 months, 7 days and 19 hours", "label")
    check(text_of(journey) == "5 :   7 : 19  M:D:H", "a time label is named in words")
    cars = named(main, "Way of travelling with current technology", "combo box")
    check(text_of(cars) == "By car at 100 kph / 60 mph. Time to travel one light year: "
          "10,792,528 years. Time to reach the destination: 5 months, 7 days and 19 hours",
          f"a list reads its entry and the figures it gives: {text_of(cars)!r}")
    return main


def registered_events():
    """The events that listeners on the accessibility bus have asked for; none while the bus
    does not answer within a few seconds."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                    5000)[0]
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None,
                              Gio.DBusCallFlags.NONE, 5000)
    except GLib.Error:
        return []
    return [event for _, event in reply[0]]


def wait_for_screen_reader():
    # A screen reader listens to windows once it has started, which on a busy machine takes a
    # while: it is a Python program that loads much.
    pump_until(lambda: any(event.lower().startswith("window:") for event in registered_events()),
               "a screen reader listens", seconds=90)


def check_choices_read_out():
    listener = Atspi.EventListener.new(on_text_inserted)
    listener.register("object:text-changed:insert")
    # From the first control: the short version, the class of travel, then its list.
    keys("Tab", "Tab", "Tab", "Down", "Down")
    wait_for_change("By Apollo Moon rocket", "Time to travel one light year: 26,981 years")
    check(True, "choosing the rocket reads out its time for one light year")
    # On to the destination list: the kind of destination, then the list.
    keys("Tab", "Tab", "Down", "Down")
    wait_for_change("Pluto", "Time to reach the destination: 17 years")
    check(True, "choosing Pluto reads out the journey time")


def main():
    if sys.argv[1:] == ["--listening"]:
        wait_for_screen_reader()
        return 0
    check_splash()
    check_main_window()
    check_choices_read_out()
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
