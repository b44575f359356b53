#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
"""End-to-end tests of Brisel.exe and Quarnet.exe under wine on Xvfb: the
window, the mouse, the menus, the box, the panel, scene arguments, closing.
BQ_WIN64_BUILD names the win64 build; WINEPREFIX a prefix made beforehand
(scripts/test-win64 makes one)."""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from wine_cases import BRISEL, QUARNET, WineTestCase  # noqa: E402
from wine_session import (Program, XServer, count_pixels, is_dark, is_green, is_red,  # noqa: E402
                          is_yellow, read_text)


def focus(test, program):
    """Without a window manager the keyboard follows the pointer."""
    cx, cy, width, height = program.client_box()
    test.server.xdotool("mousemove", cx + width - 5, cy + height - 5)


class StartTest(WineTestCase):
    def test_both_windows_open_at_their_place_and_size_and_draw_only_the_grating(self):
        for exe, title, place, captions in (
                (BRISEL, "Brisel", (224, 196), ["Neu starten", "Anhalten", "Weiter", "Info"]),
                (QUARNET, "Quarnet", (269, 205), ["Neu starten", "Info"])):
            with self.subTest(title):
                program = self.start(exe)
                self.assertEqual(program.geometry["outer"], (*place, 827, 595))
                ids = self.server.xdotool("search", "--name", f"^{title}$").split()
                self.assertEqual(len(ids), 1, f"one window titled {title}")
                program.ticks_after("activate", 1, ticks=3)
                picture = program.grab_client()
                self.assertGreater(count_pixels(picture, is_dark), 100, "the grating is drawn")
                self.assertEqual(count_pixels(picture, is_red), 0, "no source yet")
                self.assertEqual(count_pixels(picture, is_green), 0, "no target yet")
                self.assertEqual(len(self.menu_items(program)), len(captions))
                # tesseract may drop the narrow blank of "Neu starten"
                bar = read_text(self.server, *program.geometry["menubar"]).replace(" ", "")
                found = [bar.find(caption.replace(" ", "")) for caption in captions]
                self.assertNotIn(-1, found, bar)
                self.assertEqual(found, sorted(found), "the bar's order")
                self.server.xdotool("key", "--window", ids[0], "alt+F4")
                self.assertEqual(program.end(), 0)

    def test_the_events_come_in_order_activation_first(self):
        program = self.start(QUARNET)
        events = program.events()
        self.assertLess(events.index("activate"), events.index("tick"))
        self.assertEqual(events.count("activate"), 1)


class BadArgumentTest(WineTestCase):
    def test_the_other_programs_scene_is_told_in_the_box_and_on_standard_error(self):
        program = Program(self.server, BRISEL, ["quarnet:v1:Q100,100"])
        self.addCleanup(program.kill)
        program.wait_for_count("box", 1)
        boxes = self.server.xdotool("search", "--name", "^Brisel$").split()
        self.assertEqual(len(boxes), 2)
        box = max(boxes, key=int)
        values = dict(line.split("=") for line in
                      self.server.xdotool("getwindowgeometry", "--shell", box).split())
        self.server.xdotool("mousemove", int(values["X"]) + 10, int(values["Y"]) + 10)
        self.server.xdotool("key", "--window", box, "Return")
        program.wait_for_count("scene", 1)
        self.server.xdotool("key", "--window", min(boxes, key=int), "alt+F4")
        self.assertEqual(program.end(), 0)
        told = program.process.stderr.read().decode("utf-8", "replace")
        self.assertRegex(told, r"brisel: .*Quarnet.*\r?\nbrisel: this is .*Quarnet",
                         "German, then English")


class MouseTest(WineTestCase):
    def test_brisel_source_target_drag_and_delete(self):
        program = self.start(BRISEL)
        program.click_and_wait(150, 300, 1)  # the source
        picture = program.grab_client()
        self.assertGreater(count_pixels(picture, is_red), 5)
        self.assertEqual(count_pixels(picture, is_green), 0)
        program.click_and_wait(450, 120, 3)  # a target
        self.assertGreater(count_pixels(program.grab_client(), is_green), 20)
        # drag the target down; its chain follows
        cx, cy, _, _ = program.client_box()
        releases = program.count("release")
        # a move onto the target first: the hover test there picks it up
        # (a pixel off the press: a move back to the same pixel is no move)
        self.server.xdotool("mousemove", cx + 440, cy + 110, "mousemove", cx + 451, cy + 121)
        self.server.xdotool("mousedown", 1, "mousemove",
                            cx + 470, cy + 200, "mousemove", cx + 480, cy + 400, "mouseup", 1)
        program.wait_for_count("release", releases + 1)
        program.ticks_after("release", releases + 1)
        picture = program.grab_client()
        greens_below = sum(1 for row in picture[300:] for p in row if is_green(p))
        self.assertGreater(greens_below, 20, "the chain moved with the target")
        program.click_and_wait(480, 400, 3)  # delete it
        self.assertEqual(count_pixels(program.grab_client(), is_green), 0)

    def test_quarnet_source_brings_its_mirrored_target(self):
        program = self.start(QUARNET)
        program.click_and_wait(200, 250, 1)
        picture = program.grab_client()
        self.assertGreater(count_pixels(picture, is_red), 5, "the source")
        self.assertGreater(count_pixels(picture, is_green), 20, "the target set with it")


class BoxTest(WineTestCase):
    def test_brisel_eleventh_target_opens_the_box_while_the_ticks_go_on(self):
        program = self.start(BRISEL)
        for i in range(10):
            program.click_and_wait(100 + 50 * i, 80 + 30 * i, 3)
        presses = program.count("press")
        program.click(300, 450, 3)
        program.wait_for_count("box", 1)
        ticks = program.count("tick")
        program.wait_for_count("tick", ticks + 3)  # the animation goes on behind the box
        self.assertEqual(program.count("press"), presses, "the press waits in the box")
        boxes = self.server.xdotool("search", "--name", "^Brisel$").split()
        self.assertEqual(len(boxes), 2, "the window and the box titled with the exe's name")
        box = max(boxes, key=int)  # made after the window
        values = dict(line.split("=") for line in
                      self.server.xdotool("getwindowgeometry", "--shell", box).split())
        x, y, width, height = (int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        self.assertIn("nicht mehr als 10 Zielpunkte!", read_text(self.server, x, y, width, height))
        # without a window manager the keyboard follows the pointer
        self.server.xdotool("mousemove", x + 10, y + 10)
        self.server.xdotool("key", "--window", box, "Return")
        program.wait_for_count("press", presses + 1)
        self.assertEqual(program.count("activate"), 1, "no reset after the box")
        program.ticks_after("press", presses + 1)
        self.assertGreater(count_pixels(program.grab_client(), is_green), 100)


class MenuTest(WineTestCase):
    def test_anhalten_stops_weiter_resumes_aufhoeren_ends(self):
        program = self.start(BRISEL)
        program.click_and_wait(150, 300, 1)
        self.click_menu(program, 1)  # "Anhalten": its drop-down opens
        program.wait_for_count("timer off", 1)
        self.server.xdotool("key", "Escape")
        # stopped: moving the source erases it, and no tick draws it again
        program.click(400, 420, 1)
        program.wait_for_count("release", 2)
        seen_since = time.monotonic()
        while time.monotonic() - seen_since < 0.5:  # five intervals of the timer
            self.assertEqual(count_pixels(program.grab_client(), is_red), 0)
        self.click_menu(program, 2)  # "Weiter"
        events = program.wait_for_count("timer on", 2)
        stopped = events[events.index("timer off"):len(events) - events[::-1].index("timer on")]
        self.assertNotIn("tick", stopped, "no tick while stopped")
        program.ticks_after("timer on", 2, ticks=2)
        self.assertGreater(count_pixels(program.grab_client(), is_red), 5)
        self.click_menu(program, 1)
        items = self.menu_items(program)
        # the drop-down's one item lies below "Anhalten"
        self.server.xdotool("mousemove", items[1][0] + 10, items[1][1] + 22, "click", 1)
        self.assertEqual(program.end(), 0)

    def test_info_shows_the_panel_and_a_click_on_it_hides_it(self):
        for exe in (BRISEL, QUARNET):
            with self.subTest(exe):
                program = self.start(exe)
                items = self.menu_items(program)
                self.click_menu(program, len(items) - 1)  # "Info"
                program.ticks_after("menu", 1)
                picture = program.grab_client()
                yellow = count_pixels(picture, is_yellow)
                self.assertGreater(yellow, 400 * 200, "the yellow panel")
                cx, cy, _, _ = program.client_box()
                text = read_text(self.server, cx + 142, cy, 498, 277)
                self.assertIn("Weiter im Programm?", text)
                self.assertIn("klicken!", text)
                program.click_and_wait(300, 100, 1)
                self.assertEqual(count_pixels(program.grab_client(), is_yellow), 0)
                program.kill()


class ArgumentTest(WineTestCase):
    def test_a_scene_argument_opens_that_scene(self):
        program = self.start(BRISEL, "brisel:v1:Q120,283:Z450,100:Z560,420")
        program.wait_for_count("scene", 1)
        program.ticks_after("scene", 1)
        picture = program.grab_client()
        self.assertGreater(count_pixels(picture, is_red), 5)
        self.assertGreater(count_pixels(picture, is_green), 40)


class ClosingTest(WineTestCase):
    def test_the_system_menu_closes_the_window(self):
        program = self.start(QUARNET)
        focus(self, program)
        self.server.xdotool("key", "alt+space")
        program.wait_for_count("system menu", 1)
        self.server.xdotool("key", "c")  # "Close"
        self.assertEqual(program.end(), 0)

    def test_the_close_box_of_a_window_managers_frame_closes_the_window(self):
        server = XServer(window_manager=True)
        self.addCleanup(server.close)
        program = Program(server, BRISEL)
        self.addCleanup(program.kill)
        program.wait_started()
        window = server.xdotool("search", "--name", "^Brisel$").split()[0]
        tree = subprocess.run(["xwininfo", "-id", window, "-tree"], env=server.env(),
                              capture_output=True, text=True, check=True).stdout
        frame = tree.split("Parent window id: ")[1].split()[0]
        info = subprocess.run(["xwininfo", "-id", frame], env=server.env(), capture_output=True,
                              text=True, check=True).stdout
        values = {line.split(":")[0].strip(): line.split(":")[1].strip()
                  for line in info.splitlines() if ":" in line}
        x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        width = int(values["Width"])
        # openbox's close box: the last button at the title bar's right end
        server.xdotool("mousemove", x + width - 11, y + 8, "click", 1)
        self.assertEqual(program.end(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
