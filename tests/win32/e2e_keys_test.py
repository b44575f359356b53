#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
"""End-to-end tests of Brisel.exe and Quarnet.exe under wine on Xvfb: the
keyboard, the zoom keys and full screen, the clipboard, and the drawing as a
screen reader reads it. BQ_WIN64_BUILD names the win64 build; WINEPREFIX a
prefix made beforehand (scripts/test-win64 makes one)."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from e2e_test import focus  # noqa: E402
from wine_cases import BRISEL, QUARNET, READER, WineTestCase  # noqa: E402
from wine_session import (WINE_ENV, Program, XServer, count_pixels, is_dark, is_green,  # noqa: E402
                          is_red)


class KeyboardTest(WineTestCase):
    def press(self, program, key, event="key"):
        before = program.count(event)
        self.server.xdotool("key", key)
        program.wait_for_count(event, before + 1)

    def test_brisel_by_keyboard_only(self):
        program = self.start(BRISEL)
        focus(self, program)
        self.press(program, "Right")  # the keyboard cursor shows
        program.ticks_after("key", 1)
        ring = count_pixels(program.grab_client(), lambda p: p == (0, 60, 160))
        self.assertGreater(ring, 20, "the keyboard cursor's ring")
        self.press(program, "space")  # the left button: the source
        for _ in range(3):
            self.press(program, "shift+Right")
        self.press(program, "shift+F10")  # the right button: a target
        program.ticks_after("key", 5)
        picture = program.grab_client()
        self.assertGreater(count_pixels(picture, is_red), 5)
        self.assertGreater(count_pixels(picture, is_green), 5)
        # F10, then along the bar to "Anhalten" and open its drop-down
        self.server.xdotool("key", "F10", "Right", "Down")
        program.wait_for_count("timer off", 1)
        self.server.xdotool("key", "Escape", "Escape")
        self.server.xdotool("key", "F10", "Right", "Right", "Return")  # "Weiter"
        program.wait_for_count("timer on", 2)
        self.server.xdotool("key", "F10", "Right", "Down", "Return")  # "Aufhoeren"
        self.assertEqual(program.end(), 0)


class ZoomAndClipboardTest(WineTestCase):
    def window_size(self, title):
        window = self.server.xdotool("search", "--name", f"^{title}$").split()[0]
        values = dict(line.split("=") for line in
                      self.server.xdotool("getwindowgeometry", "--shell", window).split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def test_zoom_keys_enlarge_the_window_around_the_canvas_and_reset_it(self):
        program = self.start(QUARNET)
        _, _, client_width, _ = program.client_box()
        width, _ = self.window_size("Quarnet")
        self.assertEqual(width, client_width, "no frame without a window manager")
        focus(self, program)
        self.server.xdotool("key", "ctrl+plus")
        program.wait_for_count("zoom", 1)
        # one quarter step, 1.25 x: the canvas shown 5/4 as wide, rounded up
        self.assertEqual(self.window_size("Quarnet")[0], (client_width * 5 + 3) // 4)
        program.ticks_after("zoom", 1)
        self.server.xdotool("key", "ctrl+0")
        program.wait_for_count("zoom", 2)
        self.assertEqual(self.window_size("Quarnet")[0], client_width)

    def test_at_twice_the_size_every_canvas_pixel_is_a_block_of_two_by_two(self):
        server = XServer(1920, 1280)  # room for the window at 2 x
        self.addCleanup(server.close)
        program = Program(server, QUARNET)
        self.addCleanup(program.kill)
        program.wait_started()
        program.ticks_after("activate", 1)
        _, _, width, height = program.client_box()
        # the grating alone does not move: the picture is the same every tick
        before = program.grab_client()
        cx, cy, _, _ = program.client_box()
        server.xdotool("mousemove", cx + width - 5, cy + height - 5)
        for steps in range(1, 5):  # 1.25, 1.5, 1.75, 2
            server.xdotool("key", "ctrl+plus")
            program.wait_for_count("zoom", steps)
        program.ticks_after("zoom", 4)
        geometry = [e for e in program.events() if e.startswith("geometry ")][-1].split()
        client = [int(v) for v in geometry[6:10]]
        self.assertEqual(client[2:], [2 * width, 2 * height])
        after = server.grab(*client)
        wrong = sum(1 for y in range(2 * height) for x in range(2 * width)
                    if after[y][x] != before[y // 2][x // 2])
        self.assertEqual(wrong, 0, "pixels that are not their canvas pixel's")

    def test_f11_fills_the_screen_with_the_canvas_centred_and_f11_brings_the_window_back(self):
        program = self.start(BRISEL)
        _, _, width, height = program.client_box()
        focus(self, program)
        self.server.xdotool("key", "F11")
        program.wait_for_count("zoom", 1)
        geometry = [e for e in program.events() if e.startswith("geometry ")][-1].split()
        self.assertEqual(geometry[1:5], ["0", "0", "1280", "1024"], "the whole screen")
        program.ticks_after("zoom", 1)
        client = [int(v) for v in geometry[6:10]]
        picture = self.server.grab(*client)
        # 1.5 x is the largest zoom at which 819 x 549 and the menu bar fit
        shown = (width * 6 + 3) // 4
        margin = (client[2] - shown) // 2
        self.assertGreater(margin, 10)
        self.assertEqual(count_pixels([row[:margin] for row in picture], lambda p: p != (255,) * 3),
                         0, "white left of the centred picture")
        self.assertGreater(count_pixels([row[margin:margin + shown] for row in picture], is_dark),
                           100, "the grating, enlarged")
        self.server.xdotool("key", "F11")
        program.wait_for_count("zoom", 2)
        geometry = [e for e in program.events() if e.startswith("geometry ")][-1].split()
        self.assertEqual(geometry[1:5], ["224", "196", "827", "595"])
        self.assertEqual([int(v) for v in geometry[8:10]], [width, height])

    def test_ctrl_c_copies_the_scene_and_ctrl_v_opens_one(self):
        scene = "brisel:v1:Q120,283:Z450,100"
        program = self.start(BRISEL, scene)
        program.wait_for_count("scene", 1)
        focus(self, program)
        self.server.xdotool("key", "ctrl+c")
        program.wait_for_count("copy", 1)
        copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.server.env(),
                                capture_output=True, text=True, check=True).stdout
        self.assertEqual(copied.strip(), scene)
        other = "brisel:v1:Q300,300:Z500,100:Z500,400:Z600,250"
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=other, text=True,
                       env=self.server.env(), check=True)
        self.server.xdotool("key", "ctrl+v")
        program.wait_for_count("paste", 1)
        self.server.xdotool("key", "ctrl+c")
        program.wait_for_count("copy", 2)
        copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.server.env(),
                                capture_output=True, text=True, check=True).stdout
        self.assertEqual(copied.strip(), other)


class AccessibilityTest(WineTestCase):
    def read_drawing(self, title):
        """What a reader in another process reads over MSAA."""
        result = subprocess.run(["wine", READER, title], env=dict(self.server.env(), **WINE_ENV),
                                capture_output=True, check=True)
        lines = result.stdout.decode("utf-8").replace("\r", "").splitlines()
        return dict(line.split(": ", 1) if ": " in line else (line.rstrip(":"), "")
                    for line in lines)

    def test_the_drawing_has_a_name_and_a_description_that_follows_the_scene(self):
        program = self.start(BRISEL)
        before = self.read_drawing("Brisel")
        self.assertIn("Gitter", before["name"])
        self.assertEqual(before["role"], "40", "a graphic")
        self.assertIn("Keine Quelle", before["description"])
        program.click_and_wait(150, 300, 1)
        after = self.read_drawing("Brisel")
        self.assertEqual(after["name"], before["name"])
        self.assertNotEqual(after["description"], before["description"])
        self.assertNotIn("Keine Quelle", after["description"])
        self.assertNotEqual(after["value"], "", "the announcement of the new source")


if __name__ == "__main__":
    unittest.main(verbosity=2)
