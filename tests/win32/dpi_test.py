#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
"""A desktop at 150 % (144 pixels per inch): the window starts at 1.5 x, its
outer size, panel and panel font enlarged with it. Sets the prefix's scale
and leaves it so: run it last (scripts/test-win64 does). The first start at a
new scale may take long while wine makes its fonts for it."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from wine_session import WINE_ENV, Program, XServer, count_pixels, is_yellow, read_text  # noqa: E402

BUILD = os.environ.get("BQ_WIN64_BUILD", "build/win64")


def wine(*args, check=True):
    subprocess.run(args, env=dict(os.environ, **WINE_ENV), check=check, capture_output=True)


class DesktopScaleTest(unittest.TestCase):
    def test_brisel_starts_at_one_and_a_half_times_the_size(self):
        wine("wineserver", "--kill", check=False)  # none may run
        wine("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
             "REG_DWORD", "/d", "144", "/f")
        wine("wineserver", "--kill", check=False)  # the scale is read when a session starts
        server = XServer()
        self.addCleanup(server.close)
        program = Program(server, os.path.join(BUILD, "brisel", "Brisel.exe"))
        self.addCleanup(program.kill)
        program.wait_for(lambda e: "activate" in e, "the first activation", timeout=180)
        program.wait_started()
        # 827 x 595 at 1.5 x, rounded up, moved to stay on the 1280 x 1024
        # screen; wine's X11 driver rounds the place and size by a pixel
        left, top, width, height = program.geometry["outer"]
        for measured, wanted in ((width, 1241), (height, 893), (left, 1280 - 1241),
                                 (top, 1024 - 893)):
            self.assertLessEqual(abs(measured - wanted), 1, program.geometry["outer"])
        self.assertLessEqual(left + width, 1280)
        self.assertLessEqual(top + height, 1024)
        x, y, width, height = program.geometry["menubar"]
        before = program.count("menu")
        server.xdotool("mousemove", x + width - 5, y + height + 5)
        server.xdotool("key", "F10", "Right", "Right", "Right", "Return")  # "Info"
        program.wait_for_count("menu", before + 1)
        program.ticks_after("menu", before + 1)
        # the panel, 622 x 346 at 120 dpi: at 96 dpi 498 x 277, shown 1.5 x
        yellow = count_pixels(program.grab_client(), is_yellow)
        self.assertGreater(yellow, 0.9 * 747 * 416)
        self.assertLess(yellow, 747 * 416)
        cx, cy, _, _ = program.client_box()
        text = read_text(server, cx + 213, cy, 747, 416, scale=2)
        self.assertIn("Weiter im Programm?", text)


if __name__ == "__main__":
    unittest.main(verbosity=2)
