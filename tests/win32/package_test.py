#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
"""The Windows packages: the zip holds the two exes, the licence and the
read-me; the MSI installs silently under wine, both programs start from the
installed place, and it removes everything again.
Usage: package_test.py PACKAGE_DIR; WINEPREFIX names a prefix made before."""
import glob
import os
import pwd
import struct
import subprocess
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(__file__))
from wine_session import WINE_ENV, Program, XServer  # noqa: E402

PACKAGES = sys.argv.pop(1) if len(sys.argv) > 1 else "build/package"
ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
PREFIX = os.environ["WINEPREFIX"]
INSTALLED = os.path.join(PREFIX, "drive_c", "Program Files", "Brisel und Quarnet")
# The package installs per machine (ALLUSERS=1), which Windows puts into
# the common Start menu; wine's installer uses the user's all the same.
MENUS = [os.path.join(PREFIX, "drive_c", *parts, "Microsoft", "Windows", "Start Menu", "Programs",
                      "Brisel und Quarnet")
         for parts in (("ProgramData",), ("users", pwd.getpwuid(os.getuid()).pw_name, "AppData",
                                          "Roaming"))]
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def pe_kind(data):
    """(machine, subsystem) of a PE file."""
    if data[:2] != b"MZ":
        return None
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if data[header:header + 4] != b"PE\0\0":
        return None
    machine = struct.unpack_from("<H", data, header + 4)[0]
    subsystem = struct.unpack_from("<H", data, header + 24 + 68)[0]
    return machine, subsystem


def wine(*args):
    return subprocess.run(["wine", *args], env=dict(os.environ, **WINE_ENV),
                          capture_output=True, text=True, errors="replace")


def msi_path():
    found = glob.glob(os.path.join(PACKAGES, "brisel-quarnet-*-x64.msi"))
    if len(found) != 1:
        raise AssertionError(f"one MSI expected in {PACKAGES}, found {found}")
    return found[0]


class ZipTest(unittest.TestCase):
    def test_the_zip_holds_the_two_exes_the_licence_and_the_read_me(self):
        with zipfile.ZipFile(os.path.join(PACKAGES, "brisel-quarnet-windows.zip")) as archive:
            files = sorted(n for n in archive.namelist() if not n.endswith("/"))
            self.assertEqual(files, ["Brisel-Quarnet/Brisel.exe", "Brisel-Quarnet/LICENSE.txt",
                                     "Brisel-Quarnet/LIESMICH.txt", "Brisel-Quarnet/Quarnet.exe"])
            for exe in ("Brisel", "Quarnet"):
                # x86-64 (0x8664), a windowed program (subsystem 2)
                data = archive.read(f"Brisel-Quarnet/{exe}.exe")
                self.assertEqual(pe_kind(data), (0x8664, 2))
                # its resources: the manifest and the version's texts
                self.assertIn(b"<dpiAwareness", data)
                self.assertIn("Brisel und Quarnet".encode("utf-16-le"), data)
                self.assertIn(f"{exe}.exe".encode("utf-16-le"), data, "OriginalFilename")
            with open(os.path.join(ROOT, "LICENSE"), "rb") as licence:
                self.assertEqual(archive.read("Brisel-Quarnet/LICENSE.txt").replace(b"\r\n", b"\n"),
                                 licence.read())
            readme = archive.read("Brisel-Quarnet/LIESMICH.txt").decode("utf-8")
            self.assertIn("Brisel.exe", readme)
            self.assertIn("\r\n", readme)


class MsiTest(unittest.TestCase):
    def test_silent_install_start_from_the_installed_place_and_removal(self):
        msi = msi_path()
        result = wine("msiexec", "/i", msi, "/qn")
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in ("Brisel.exe", "Quarnet.exe", "LICENSE.txt", "LIESMICH.txt"):
            self.assertTrue(os.path.isfile(os.path.join(INSTALLED, name)), name)
        menus = [menu for menu in MENUS if os.path.isdir(menu)]
        self.assertEqual(len(menus), 1, "one Start-menu folder")
        self.assertEqual(sorted(os.listdir(menus[0])), ["Brisel.lnk", "Quarnet.lnk"])
        listed = wine("reg", "query", UNINSTALL_KEY, "/s")
        self.assertIn("Brisel und Quarnet", listed.stdout, "an entry in the installed programs")

        server = XServer()
        try:
            for exe, title in (("Brisel.exe", "Brisel"), ("Quarnet.exe", "Quarnet")):
                program = Program(server, os.path.join(INSTALLED, exe))
                try:
                    program.wait_started()
                    program.ticks_after("activate", 1, ticks=2)
                    window = server.xdotool("search", "--name", f"^{title}$").split()[0]
                    server.xdotool("key", "--window", window, "alt+F4")
                    self.assertEqual(program.end(), 0)
                finally:
                    program.kill()
        finally:
            server.close()

        result = wine("msiexec", "/x", msi, "/qn")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(os.path.exists(INSTALLED), "the programs' folder is gone")
        self.assertFalse(any(os.path.exists(menu) for menu in MENUS), "the Start-menu folder is gone")
        listed = wine("reg", "query", UNINSTALL_KEY, "/s")
        self.assertNotIn("Brisel und Quarnet", listed.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
