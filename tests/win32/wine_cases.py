# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
"""What the wine end-to-end tests share: the exes' paths and a test case
class with a private X server and the menu bar's items."""
import os
import unittest

from wine_session import Program, XServer, runs_of_text

BUILD = os.environ.get("BQ_WIN64_BUILD", "build/win64")
BRISEL = os.path.join(BUILD, "brisel", "Brisel.exe")
READER = os.path.join(BUILD, "tests", "win32", "read_accessible.exe")
QUARNET = os.path.join(BUILD, "quarnet", "Quarnet.exe")


class WineTestCase(unittest.TestCase):
    server = None
    screen = None  # the X server's default size

    @classmethod
    def setUpClass(cls):
        cls.server = XServer(*cls.screen) if cls.screen else XServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def start(self, exe, *arguments):
        program = Program(self.server, exe, arguments)
        self.addCleanup(program.kill)
        program.wait_started()
        return program

    def menu_items(self, program):
        """Measured once, before a menu opens: a chosen item is drawn
        highlighted."""
        if getattr(program, "menu_items", None):
            return program.menu_items
        x, y, width, height = program.geometry["menubar"]
        band = self.server.grab(x, y, width, height)
        program.menu_items = [(x + left, y + height // 2, right - left + 1)
                              for left, right in runs_of_text(band)]
        return program.menu_items

    def click_menu(self, program, index, event="menu"):
        items = self.menu_items(program)
        before = program.count(event)
        self.server.xdotool("mousemove", items[index][0] + items[index][2] // 2, items[index][1],
                            "click", 1)
        program.wait_for_count(event, before + 1)
