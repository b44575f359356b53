#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
"""The desktop programs as a screen reader meets them over AT-SPI.

Starts a D-Bus session of its own (dbus-run-session, with a runtime folder
of its own) and in it a private Xvfb, starts each program with Qt's AT-SPI
bridge on, works it with real key events
through xdotool, and reads the accessibility tree: the drawing by its
German name, a description with the number of targets, their places and
the shares of their resultants, and the announcements, which arrive as a
notification child that starts showing (what Orca speaks).
"""
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DRAWING = "Zeichenfläche mit Gitter, Quelle und Zielpunkten"
announced = []


def on_showing(event):
    if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        announced.append(event.source.get_name())


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):  # written once the server is ready
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    number = number.decode().strip()
    return server, ":" + number


def find(node, predicate, depth=0):
    if node is None or depth > 12:
        return None
    if predicate(node):
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), predicate, depth + 1)
        if found:
            return found
    return None


def wait_for(what, check, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        pump(0.1)
    raise AssertionError("timed out waiting for " + what)


def keys(display, *names):
    for name in names:
        subprocess.run(["xdotool", "key", name], env={**os.environ, "DISPLAY": display}, check=True)
        pump(0.03)


def brisel_share(width, height, source, target):
    """The share in percent from the chain's phases, computed here in binary64."""
    gx, gy = width - width // 20, height // 3
    x = y = 0.0
    for i in range(1, 16):
        ey = gy + 35 - 5 * (i - 1)
        path = math.hypot(gx - source[0], ey - source[1]) + math.hypot(target[0] - gx, target[1] - ey)
        phase = math.radians(round(path * 180))
        x, y = x + math.cos(phase), y + math.sin(phase)
    return 100 * math.hypot(x, y) / 15


def check_program(path, display, mirror):
    announced.clear()
    env = {**os.environ, "DISPLAY": display, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
           "QT_ACCESSIBILITY": "1"}
    program = subprocess.Popen([path], env=env, stderr=subprocess.DEVNULL)
    try:
        name = os.path.basename(path)
        desktop = Atspi.get_desktop(0)
        app = wait_for(name + " on the bus", lambda: find(
            desktop, lambda n: n.get_role() == Atspi.Role.APPLICATION and n.get_name() == name, 10))
        drawing = wait_for("the drawing", lambda: find(app, lambda n: n.get_name() == DRAWING))
        assert drawing.get_role() == Atspi.Role.CANVAS, drawing.get_role_name()
        assert drawing.get_description() == "Keine Quelle gesetzt. Keine Zielpunkte.", drawing.get_description()
        pump(1.0)

        keys(display, *["shift+Left"] * 20, *["shift+Down"] * 8, "space")
        keys(display, *["shift+Right"] * 6, "shift+F10", *["shift+Down"] * 5, "Menu",
             "shift+Right", "shift+F10", "shift+Up", "shift+F10")
        keys(display, "p")
        count = 4 + (1 if mirror else 0)
        description = wait_for("the described scene", lambda: (lambda d: d if (
            "%d Zielpunkte." % count) in d else None)(drawing.get_description()))
        # The keyboard cursor starts in the middle of the drawing, (W div 2, H div 2).
        source = tuple(int(v) for v in re.match(r"Quelle bei x (\d+), y (\d+)\. ", description).groups())
        middle = (source[0] + 200, source[1] - 80)
        targets = [(source[0] + 60, source[1]), (source[0] + 60, source[1] + 50),
                   (source[0] + 70, source[1] + 50), (source[0] + 70, source[1] + 40)]
        found = re.findall(r"Zielpunkt (\d+) bei x (-?\d+), y (-?\d+), Resultierende (\d+) Prozent",
                           description)
        assert len(found) == count, description
        places = [(int(x), int(y)) for _, x, y, _ in found]
        assert places[-len(targets):] == targets, places
        if not mirror:
            sizes = [(2 * middle[0] + w, 2 * middle[1] + h) for w in (0, 1) for h in (0, 1)]
            for (_, x, y, percent) in found:
                expected = [brisel_share(w, h, source, (int(x), int(y))) for w, h in sizes]
                assert any(abs(int(percent) - e) <= 1 for e in expected), (x, y, percent, expected)
        wait_for("the pause announced", lambda: "angehalten" in announced, 5)
        first = "Quelle gesetzt, Zielpunkt 1 gespiegelt" if mirror else "Quelle gesetzt"
        slots = range(2, 6) if mirror else range(1, 5)
        expected = [first] + ["Zielpunkt %d gesetzt" % s for s in slots] + ["angehalten"]
        assert announced == expected, announced
        print("%s: %s" % (name, description))
    finally:
        program.terminate()
        program.wait(10)


IN_SESSION = "--in-own-session"


def run_in_own_session():
    """Runs this test again inside a D-Bus session whose runtime folder is its
    own: the accessibility bus's launcher puts its socket there, and without
    one (nor a DISPLAY in the session) every launcher takes the same path
    under the home folder, where a second run beside this one would replace
    this run's bus."""
    runtime = tempfile.mkdtemp(prefix="bq-atspi-")  # mode 0700, as the folder must be
    try:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = runtime
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                               IN_SESSION, *sys.argv[1:]], env=env).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    if sys.argv[1] != IN_SESSION:
        sys.exit(run_in_own_session())
    brisel, quarnet = sys.argv[2:4]
    server, display = start_xvfb()
    try:
        listener = Atspi.EventListener.new(on_showing)
        listener.register("object:state-changed:showing")
        check_program(brisel, display, mirror=False)
        check_program(quarnet, display, mirror=True)
    finally:
        server.terminate()
        server.wait(10)
    print("AT-SPI tree and announcements as expected")


if __name__ == "__main__":
    main()
