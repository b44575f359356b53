#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# Packs PNG pictures of one icon at several sizes into a Windows .ico file:
# the icon directory, one entry per size, each picture stored as its PNG.
# Usage: make_icon.py OUT.ico IN-16.png IN-32.png ... (square pictures)
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main(out_path, png_paths):
    pictures = []
    for path in png_paths:
        with open(path, "rb") as source:
            data = source.read()
        width, height = png_size(data)
        if width != height or width > 256:
            raise SystemExit(f"{path}: {width} x {height} is no icon size")
        pictures.append((width, data))
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for size, data in pictures:
        stored = 0 if size == 256 else size  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", stored, stored, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out_path, "wb") as out:
        out.write(header + entries + b"".join(data for _, data in pictures))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit("usage: make_icon.py OUT.ico IN.png...")
    main(sys.argv[1], sys.argv[2:])
