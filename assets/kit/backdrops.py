"""Surfaces and whole-screen backgrounds."""

import math
import random

from .ornaments import GOLD_RIM, cloud, corners, halo, waves
from .palette import BLACK, FELT, GOLD, NIGHT, RED, WOOD
from .svg import at, circle, clip, define, ellipse, line, linear, path, polygon, radial, rect

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 720


def felt(w, h, material=FELT, r=0):
    """Woven cloth, lit from above its middle."""
    dice = random.Random(1)
    fibres = "".join(
        rect(dice.uniform(0, 46), dice.uniform(0, 46), *dice.choice(((2, 0.6), (0.6, 2))), dice.choice(("#000", "#fff")))
        for _ in range(420))
    weave = define("pattern", fibres, width=48, height=48, patternUnits="userSpaceOnUse")
    light = radial(material.light, (0.55, material.base), material.dark, centre=(0.5, 0.45), r=0.72)
    return rect(0, 0, w, h, light, r) + rect(0, 0, w, h, weave, r, opacity=0.05)


def wood(w, h, material=WOOD, r=0):
    """A polished plank with its grain along the width."""
    dice = random.Random(2)
    grain = ""
    for _ in range(int(h / 1.6)):
        y, sway = dice.uniform(0, h), dice.uniform(-5, 5)
        grain += line(f"M0 {y:.1f}Q{w * dice.uniform(0.15, 0.35):.0f} {y + sway:.1f} {w / 2} {y:.1f}T{w} {y - sway:.1f}",
                      dice.choice((material.edge, material.light)), dice.uniform(0.4, 1.5), opacity=dice.uniform(0.1, 0.3))
    return rect(0, 0, w, h, linear(material.light, (0.3, material.base), material.dark), r) + clip(rect(0, 0, w, h, BLACK, r), grain)


def lantern(x, y, size):
    """A lit red lantern `size` wide, centred on (x, y), on a cord that runs upwards."""
    ribs = "".join(ellipse(0, 0, rx, 40, stroke=GOLD.base, stroke_width=1, opacity=0.6) for rx in (13, 29, 42))
    tassel = line("M0 44V62", GOLD.base, 2) + path("M-4 62H4L8 104H-8Z", linear(RED.base, RED.dark)) + circle(0, 62, 5, GOLD.base)
    body = ellipse(0, 0, 50, 40, radial("#ffc468", (0.45, "#ee4f30"), RED.dark, r=0.6))
    caps = "".join(rect(-19, top, 38, 10, GOLD_RIM, 3, stroke=GOLD.edge) for top in (-45, 35))
    return at(x, y, halo(0, 0, 130, "#ff9a4a", 0.45) + line("M0-400V-40", GOLD.dark, 2) + tassel + body + ribs + caps, size / 100)


def mountains(base, height, colour, mist, seed):
    """A range of round peaks across the screen whose feet, at y = base, fade into `mist`."""
    dice = random.Random(seed)
    peaks = [(x + dice.uniform(-50, 50), dice.uniform(38, 75), dice.uniform(0.45, 1)) for x in range(-20, 1400, 125)]

    def ridge(x):
        valley = 0.35 + 0.65 * min(1, abs(x - SCREEN_WIDTH / 2) / 520)
        rise = sum((tall * math.exp(-(((x - centre) / wide) ** 2))) ** 3 for centre, wide, tall in peaks) ** (1 / 3)
        return base - height * valley * (0.12 + rise) + 2 * math.sin(x / 9 + seed) * rise

    points = [(x, ridge(x)) for x in range(0, SCREEN_WIDTH + 1, 4)]
    return polygon(points + [(SCREEN_WIDTH, base + 60), (0, base + 60)], linear((0, colour), (0.75, mist), (1, mist, 0)))


def backdrop(material=NIGHT):
    """A quiet brocade wall that fills the screen, for pages full of content."""
    w, h = SCREEN_WIDTH, SCREEN_HEIGHT
    body = rect(0, 0, w, h, radial(material.light, (0.5, material.base), material.edge, centre=(0.5, 0.4), r=0.8))
    body += waves(0, 0, w, h, GOLD.base, 0.07, 64)
    for x, y, size in ((130, 630, 340), (1150, 640, 380), (250, 150, 200), (1060, 190, 240)):
        body += cloud(x, y, size, material.light, GOLD.base, x > w / 2, 0.16)
    return body + corners(14, 14, w - 28, h - 28, 44, GOLD.base, 0.45)


def landscape(lanterns=True):
    """A moonlit river among mountains that fills the screen, for pages with few, large things on them."""
    w, h = SCREEN_WIDTH, SCREEN_HEIGHT
    dice = random.Random(3)
    body = rect(0, 0, w, h, linear("#0a2442", (0.35, "#175a70"), (0.62, "#6db3a2"), (0.72, "#2d7f7c"), "#082b35"))
    body += "".join(circle(dice.uniform(0, w), dice.uniform(0, 260), dice.uniform(0.5, 1.4), GOLD.light,
                           opacity=dice.uniform(0.2, 0.8)) for _ in range(90))
    body += halo(930, 190, 240, GOLD.light, 0.5) + circle(930, 190, 66, radial("#fffdf0", "#ffeeb8"))
    body += cloud(1000, 236, 170, "#8fc4bd", "#e9f1d6", opacity=0.75) + cloud(330, 170, 150, "#3f8592", "#a9d3cb", True, 0.5)
    body += mountains(450, 240, "#2a6c7e", "#69ad9f", 1) + mountains(500, 220, "#15505f", "#479489", 2)
    body += mountains(570, 190, "#0a3340", "#1e6467", 5)
    for _ in range(46):
        y = dice.uniform(560, 715)
        body += ellipse(dice.gauss(760, 260), y, dice.uniform(20, 70), 1.1, "#cfeedd", opacity=dice.uniform(0.06, 0.25))
    if lanterns:
        body += lantern(70, 190, 84) + lantern(168, 128, 58) + lantern(1210, 190, 84) + lantern(1112, 128, 58)
    return body
