"""Clouds, frets and sparkles."""

import math

from .palette import GOLD, WHITE
from .svg import at, circle, define, line, linear, path, polygon, radial, rect

GOLD_RIM = linear(GOLD.light, GOLD.base, GOLD.dark, "#e8b04a")


def cloud(x, y, w, fill=GOLD_RIM, outline=GOLD.edge, flip=False, opacity=1):
    """A lucky cloud about w wide, centred on (x, y), its tail to the right."""
    shape = path(
        "M-34 17C-54 18-55-8-37-8C-39-26-14-31-7-17C2-27 20-20 18-6C28-8 32 2 38 4C44 6 49 3 53-1"
        "C51 14 36 19 22 14C14 23 0 22-6 17C-14 24-28 24-34 17Z",
        fill, stroke=outline, stroke_width=1.8, stroke_linejoin="round")
    curls = line("M-37-8C-27-8-24 4-32 7C-37 8-40 3-36 1M-7-17C-2-8-7 2-15 0C-21-2-20-10-14-10"
                 "M18-6C17 4 8 8 3 4C0 1 2-4 6-3M-6 17C-10 13-16 12-20 14M22 14C19 12 16 11 12 12", outline, 1.8)
    return at(x, y, shape + curls, (-w / 100 if flip else w / 100, w / 100), opacity=opacity)


def fret(x, y, w, h, colour=GOLD.base, opacity=1):
    """A band of key pattern that fills the box."""
    count = max(1, round(w / (h * 1.2)))
    keys = "".join(f"M{12 * i} 10H{12 * i + 12}m-2 0V0h-8v7h5v-4h-2" for i in range(count))
    return at(x, y, path(keys, stroke=colour, stroke_width=1.1), (w / count / 12, h / 10), opacity=opacity)


def corners(x, y, w, h, size=24, colour=GOLD.dark, opacity=1):
    """Lattice knots in the four corners of the box."""
    knot = path("M0 32V13H13V0H32M5 26V18H18V5H26M0 0H7V7H0Z", stroke=colour, stroke_width=1.5)
    k = size / 24
    spots = ((x, y, k, k), (x + w, y, -k, k), (x, y + h, k, -k), (x + w, y + h, -k, -k))
    return "".join(at(px, py, knot, (sx, sy), opacity=opacity) for px, py, sx, sy in spots)


def waves(x, y, w, h, colour=GOLD.base, opacity=0.1, size=48, r=0):
    """A faint brocade of interlocking rings over the box."""
    centres = ((0, 0), (size, 0), (0, size), (size, size), (size / 2, size / 2))
    rings = "".join(circle(cx, cy, size / 2, stroke=colour, stroke_width=1.2) for cx, cy in centres)
    return rect(x, y, w, h, define("pattern", rings, width=size, height=size, patternUnits="userSpaceOnUse"), r,
                opacity=opacity)


def sparkle(x, y, r, colour=WHITE):
    return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour), r / 10)


def halo(x, y, r, colour=GOLD.light, opacity=0.8):
    """A soft round light."""
    return circle(x, y, r, radial((0, colour, opacity), (0.5, colour, opacity * 0.35), (1, colour, 0)))


def rays(x, y, r, colour=GOLD.light, count=16, opacity=0.6):
    """A sunburst that fades outwards."""
    half = r * math.tan(math.pi / count / 2)
    ray = polygon([(0, 0), (r, -half), (r, half)], linear((0, colour, opacity), (1, colour, 0), to=(1, 0)))
    return "".join(at(x, y, ray, rotate=360 * i / count) for i in range(count))
