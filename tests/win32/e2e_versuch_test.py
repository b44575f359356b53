#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
"""End-to-end tests of the "Versuch" tool window of Brisel.exe and
Quarnet.exe under wine on Xvfb: F2 and --versuch open it, the keyboard works
it, the intensity map shows under the drawing's white pixels and leaves the
canvas's marks as they are, a copy button fills the clipboard. Every wait is
on the programs' logged events."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from e2e_test import focus  # noqa: E402
from wine_cases import BRISEL, QUARNET, WineTestCase  # noqa: E402
from wine_session import is_red  # noqa: E402

WHITE = (255, 255, 255)


class VersuchTest(WineTestCase):
    screen = (1920, 1080)  # room for the tool window beside the main one

    def versuch_windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Versuch$"],
                               env=self.server.env(), capture_output=True, text=True).stdout
        return found.split()

    def point_at_versuch(self):
        """Without a window manager the keyboard follows the pointer."""
        window = self.versuch_windows()[0]
        values = dict(line.split("=") for line in
                      self.server.xdotool("getwindowgeometry", "--shell", window).split())
        self.server.xdotool("mousemove", int(values["X"]) + int(values["WIDTH"]) - 4,
                            int(values["Y"]) + int(values["HEIGHT"]) - 4)

    def press(self, program, key, event):
        before = program.count(event)
        self.server.xdotool("key", key)
        program.wait_for_count(event, before + 1)

    def ticks_after_last(self, program, prefix, ticks=2):
        def met(events):
            last = max((i for i, e in enumerate(events) if e.startswith(prefix)), default=None)
            return last is not None and events[last + 1:].count("tick") >= ticks
        program.wait_for(met, f"{ticks} ticks after {prefix}")

    def map_shown(self, program, levels_before):
        """Until the map is complete once more than before, and shown by ticks."""
        program.wait_for(lambda e: sum(x.startswith("map-level-2 ") for x in e) > levels_before,
                         "the complete map")
        self.ticks_after_last(program, "map-level-2 ")

    def stable_picture(self, program, event):
        """The drawing's pixels that stay the same over ticks after the
        event (the source's mark turns with the tick): {(y, x): pixel}."""
        program.ticks_after(event, 1, 2)
        first = program.grab_client()
        program.ticks_after(event, 1, 5)
        second = program.grab_client()
        return {(y, x): p for y, row in enumerate(first) for x, p in enumerate(row)
                if second[y][x] == p}

    def check_map_under_white_pixels(self, exe, scene):
        program = self.start(exe, scene)
        program.wait_for_count("scene", 1)
        before = self.stable_picture(program, "scene")
        # The source's mark blinks with the ticks: the grating's marks are
        # the ones compared.
        red = [at for at, p in before.items() if is_red(p)]
        near_source = {(y + dy, x + dx) for y, x in red for dy in range(-20, 21)
                       for dx in range(-20, 21)}
        before = {at: p for at, p in before.items() if at not in near_source}
        marks = [at for at, p in before.items() if p != WHITE]
        white = [at for at, p in before.items() if p == WHITE]
        self.assertGreater(len(marks), 100, "the grating and the source")
        self.assertEqual(self.versuch_windows(), [], "closed at the start")
        focus(self, program)
        self.press(program, "F2", "versuch-open")
        self.assertEqual(len(self.versuch_windows()), 1)
        self.point_at_versuch()
        self.press(program, "i", "versuch")  # "Intensität (I)"
        self.map_shown(program, 0)
        after = program.grab_client()
        moved = [(at, before[at], after[at[0]][at[1]]) for at in marks
                 if after[at[0]][at[1]] != before[at]]
        self.assertEqual(moved[:5], [], "canvas marks changed by the map")
        shades = [after[y][x] for y, x in white]
        shaded = sum(1 for p in shades if p != WHITE)
        self.assertGreater(shaded, len(white) // 4, "white pixels taking the map's shade")
        self.assertGreater(len(set(shades)), 8, "a shade that varies over the drawing")
        # The check box has the keyboard: Space turns the map off again.
        self.server.xdotool("key", "space")
        program.wait_for_count("versuch", 2)
        program.ticks_after("versuch", 2)
        after = program.grab_client()
        left = [at for at, p in before.items() if after[at[0]][at[1]] != p]
        self.assertEqual(left[:5], [], "the map gone without a trace")
        self.press(program, "Escape", "versuch-closed")
        self.assertEqual(self.versuch_windows(), [])

    def test_brisel_f2_opens_the_panel_and_the_map_shows_under_the_white_pixels_only(self):
        self.check_map_under_white_pixels(BRISEL, "brisel:v1:Q120,283")

    def test_quarnet_f2_opens_the_panel_and_the_map_shows_under_the_white_pixels_only(self):
        self.check_map_under_white_pixels(QUARNET, "quarnet:v1:Q150,300")

    def test_versuch_argument_opens_the_panel_whose_table_copy_gives_decimal_commas(self):
        program = self.start(BRISEL, "--versuch", "brisel:v1:Q120,283:Z450,100")
        program.wait_for_count("versuch-open", 1)
        program.wait_for_count("scene", 1)
        self.assertEqual(len(self.versuch_windows()), 1)
        self.point_at_versuch()
        self.server.xdotool("click", "1")  # on the window's margin: it takes the keyboard
        self.press(program, "t", "versuch")  # "Tabelle kopieren (T)"
        copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.server.env(),
                                capture_output=True, text=True, check=True).stdout
        lines = copied.strip().splitlines()
        self.assertGreater(len(lines), 2, copied)
        self.assertIn("\t", lines[0])
        self.assertRegex(lines[1], r"\d,\d")
        self.assertNotRegex(copied, r"\d\.\d", "no decimal points")
        # F2 in the tool window closes it as well.
        self.press(program, "F2", "versuch-closed")
        self.assertEqual(self.versuch_windows(), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
