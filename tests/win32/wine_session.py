# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
"""One of the Windows programs under wine on a private Xvfb, driven with
xdotool and checked on the screen's pixels. The program writes the events it
has handled to a file (BQ_EVENT_LOG); every wait here is on those events."""
import os
import subprocess
import tempfile
import time

WINE_ENV = {"WINEDEBUG": "-all"}
EVENT_TIMEOUT = 30.0  # seconds: a loaded machine under wine


class XServer:
    """A private Xvfb on the first free display, optionally with openbox."""

    def __init__(self, width=1280, height=1024, window_manager=False):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.manager = None
        if window_manager:
            self.manager = subprocess.Popen(["openbox"], env=self.env(),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.await_window_manager()

    def await_window_manager(self, timeout=EVENT_TIMEOUT):
        """Until the manager has announced itself on the root window."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(),
                                   capture_output=True, text=True).stdout
            if "window id" in found:
                return
            time.sleep(0.05)
        raise RuntimeError("openbox did not come up")

    def env(self):
        return dict(os.environ, DISPLAY=self.display)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env(), check=True,
                              capture_output=True, text=True).stdout

    def grab(self, x, y, width, height):
        """The screen's pixels in a box, as a list of rows of (r, g, b)."""
        raw = subprocess.run(
            ["import", "-silent", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
             "-depth", "8", "rgb:-"], env=self.env(), check=True, capture_output=True).stdout
        if len(raw) != width * height * 3:
            raise RuntimeError(f"grab gave {len(raw)} bytes for {width} x {height}")
        return [[tuple(raw[(row * width + col) * 3:(row * width + col) * 3 + 3])
                 for col in range(width)] for row in range(height)]

    def close(self):
        # Wine's desktop process keeps the screen it was started on: the
        # next server, of another size perhaps, gets a wine session afresh.
        subprocess.run(["wineserver", "--kill"], env=dict(os.environ, **WINE_ENV),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for process in (self.manager, self.process):
            if process:
                process.terminate()
                process.wait()


class Program:
    """A Windows exe started under wine with its event log."""

    def __init__(self, server, exe, arguments=(), prefix=None, extra_env=None):
        self.server = server
        folder = tempfile.mkdtemp(prefix="bq-wine-events-")
        self.log_path = os.path.join(folder, "events.log")
        open(self.log_path, "w").close()
        env = dict(server.env(), **WINE_ENV, BQ_EVENT_LOG=self.log_path)
        if prefix:
            env["WINEPREFIX"] = prefix
        env.update(extra_env or {})
        self.process = subprocess.Popen(["wine", exe, *arguments], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.geometry = None
        self.answered = 0  # inputs whose answer the session has seen

    def events(self):
        with open(self.log_path, encoding="utf-8") as log:
            return [line[len("bq-event: "):].rstrip("\n") for line in log
                    if line.startswith("bq-event: ")]

    def wait_for(self, condition, what, timeout=EVENT_TIMEOUT):
        """Waits until condition(events) holds; the log is read again each
        time the program may have written to it."""
        deadline = time.monotonic() + timeout
        while True:
            events = self.events()
            if condition(events):
                return events
            if self.process.poll() is not None and not condition(self.events()):
                raise AssertionError(f"program ended ({self.process.returncode}) before {what}; "
                                     f"events: {events[-20:]}")
            if time.monotonic() > deadline:
                raise AssertionError(f"no {what} within {timeout} s; events: {events[-20:]}")
            time.sleep(0.02)  # the log is a file: polled, the wait is for its events

    def count(self, name):
        return sum(1 for event in self.events() if event == name)

    def wait_for_count(self, name, count):
        return self.wait_for(lambda events: events.count(name) >= count, f"{count} x {name}")

    def wait_started(self):
        events = self.wait_for(lambda e: "activate" in e and "tick" in e[e.index("activate"):],
                               "first activation and tick")
        line = next(e for e in events if e.startswith("geometry "))
        numbers = [int(word) for word in line.split() if word.lstrip("-").isdigit()]
        self.geometry = {"outer": tuple(numbers[0:4]), "client": tuple(numbers[4:8]),
                         "menubar": tuple(numbers[8:12])}
        return events

    def ticks_after(self, event_name, occurrence, ticks=2):
        """Waits for `ticks` ticks after the occurrence'th event_name."""
        def met(events):
            seen = 0
            for index, event in enumerate(events):
                if event == event_name:
                    seen += 1
                    if seen == occurrence:
                        return events[index + 1:].count("tick") >= ticks
            return False
        return self.wait_for(met, f"{ticks} ticks after {event_name} #{occurrence}")

    # The client area on the screen and pictures of it.
    def client_box(self):
        return self.geometry["client"]

    def grab_client(self):
        x, y, width, height = self.client_box()
        return self.server.grab(x, y, width, height)

    def click(self, x, y, button=1):
        """A click at client coordinates; returns at once."""
        cx, cy, _, _ = self.client_box()
        self.server.xdotool("mousemove", cx + x, cy + y, "click", button)

    def click_and_wait(self, x, y, button=1):
        releases = self.count("release")
        self.click(x, y, button)
        self.wait_for_count("release", releases + 1)
        self.ticks_after("release", releases + 1)

    def key(self, *keys):
        self.server.xdotool("key", "--delay", "30", *keys)

    def end(self, timeout=EVENT_TIMEOUT):
        """The exit code; standard error stays open to be read."""
        return self.process.wait(timeout)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for stream in (self.process.stdout, self.process.stderr):
            if not stream.closed:
                stream.close()


def count_pixels(picture, predicate):
    return sum(1 for row in picture for pixel in row if predicate(pixel))


def is_red(p):
    return p[0] >= 200 and p[1] < 80 and p[2] < 80


def is_green(p):
    return p[0] < 80 and p[1] >= 100 and p[2] < 80


def is_yellow(p):
    return p == (255, 255, 0)


def is_dark(p):
    return sum(p) < 3 * 100


def runs_of_text(row_band, gap=8):
    """Columns with text pixels in a band of rows, joined into runs where the
    gap is no wider than `gap`: the items of a menu bar, left to right."""
    # Lines across the whole band (the bar's lower edge) are no text.
    row_band = [row for row in row_band if sum(map(is_dark, row)) < len(row) // 2]
    width = len(row_band[0])
    dark = [any(is_dark(row[col]) for row in row_band) for col in range(width)]
    runs, start, last = [], None, None
    for col, is_text in enumerate(dark):
        if not is_text:
            continue
        if start is None or col - last > gap:
            if start is not None:
                runs.append((start, last))
            start = col
        last = col
    if start is not None:
        runs.append((start, last))
    return runs


def read_text(server, x, y, width, height, scale=3):
    """The text on the screen in a box, as tesseract reads it (enlarged,
    which it reads more surely at these small sizes)."""
    rows = server.grab(x, y, width, height)
    body = bytearray()
    for row in rows:
        line = b"".join(bytes(pixel) * scale for pixel in row)
        body += line * scale
    picture = f"P6 {width * scale} {height * scale} 255\n".encode() + bytes(body)
    return subprocess.run(["tesseract", "stdin", "stdout", "--psm", "6"], input=picture,
                          check=True, capture_output=True).stdout.decode("utf-8", "replace")
