#!/usr/bin/env python3
"""Lays built pictures out on one contact sheet, at design size: sheet.py 'GLOB' OUT.png [ZOOM]."""

import base64
import glob
import struct
import sys
from pathlib import Path

from kit import rect, text
from kit.registry import SCALE, render

WIDTH = 1600
GAP = 10
CAPTION = 14
PNG_SIGNATURE = b"\x89PNG"


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: sheet.py 'GLOB' OUT.png [ZOOM]")
    zoom = float(sys.argv[3]) if len(sys.argv) == 4 else 1
    body, x, y, row_height = "", GAP, GAP, 0
    for path in map(Path, sorted(glob.glob(sys.argv[1], recursive=True))):
        data = path.read_bytes() if path.is_file() else b""
        if not data.startswith(PNG_SIGNATURE):
            continue
        w, h = (side * zoom / SCALE for side in struct.unpack(">II", data[16:24]))
        cell = max(w, 6 * len(path.stem))
        if x + cell > WIDTH:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        link = "data:image/png;base64," + base64.b64encode(data).decode()
        body += f'<image x="{x}" y="{y + CAPTION}" width="{w}" height="{h}" href="{link}"/>'
        body += text(x, y + 6, path.stem, 11, "#fff", anchor="start", weight="normal")
        x, row_height = x + cell + GAP, max(row_height, h)
    height = round(y + row_height + CAPTION + GAP)
    render(WIDTH, height, rect(0, 0, WIDTH, height, "#35605a") + body, sys.argv[2], scale=1)


if __name__ == "__main__":
    main()
