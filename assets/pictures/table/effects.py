"""The frames of the table's animations."""

import math
import random

from kit import *

FOLDER = "youxichang/animate/"


def around(count, seed):
    """Directions spread round a circle, each with a length of about 1. The same seed gives the same ones."""
    chance = random.Random(seed)
    for index in range(count):
        angle, reach = 2 * math.pi * (index + chance.uniform(-0.3, 0.3)) / count, chance.uniform(0.72, 1)
        yield math.cos(angle) * reach, math.sin(angle) * reach


# ---- Calls: a word slams on to a splash of ink and sends out a ring. The first frame is also shown last.

W, H = 360, 280


def splash(r, material):
    points = []
    for index, (x, y) in enumerate(around(44, 7)):
        reach = r * (1.2 if index % 2 else 0.88)
        points.append((x * reach * 1.18, y * reach))
    paint = radial(material.light, (0.45, material.base), material.dark)
    drops = "".join(circle(x * r * 1.55, y * r * 1.3, 2 + 3 * abs(x * y), material.base) for x, y in around(14, 3))
    return shadow(polygon(points, paint, stroke=GOLD.base, stroke_width=2, stroke_linejoin="round") + drops, 3, 3)


def shock_ring(r, opacity):
    ring = ellipse(0, 0, r * 1.2, r * 0.94, stroke=GOLD.light, stroke_width=1 + 7 * opacity)
    darts = "".join(line(f"M{x * r * 1.05:.1f} {y * r * 0.85:.1f}l{x * 26:.1f} {y * 22:.1f}", GOLD.light, 3)
                    for x, y in around(18, 5))
    return group(glow(ring + darts, GOLD.base, 3), opacity=opacity)


def call_frames(pattern, first, word, material, size):
    lettering = brush(0, -3, word, size, outline=material.edge)
    r = size * 0.66
    frames = (
        rays(0, 0, H / 2, opacity=0.9) + splash(r * 1.08, material) + at(0, 0, glow(lettering), 1.18, -5),
        shock_ring(r * 1.15, 1) + splash(r * 0.9, material) + at(0, 0, lettering, 0.9),
        shock_ring(r * 1.42, 0.55) + splash(r, material) + at(0, 0, lettering, 1.04) + sparkle(-r * 0.5, -r * 0.55, 20),
        rays(0, 0, H * 0.42) + splash(r, material) + glow(lettering) + sparkle(r * 0.55, -r * 0.45, 26),
    )
    for number, frame in enumerate(frames, first):
        picture(FOLDER + pattern % number, W, H, at(W / 2, H / 2, frame))


call_frames("peng/ui_p_%d.png", 2, "碰", BLUE, 100)
call_frames("chi/ui_chi_%d.png", 1, "吃", JADE, 100)
call_frames("gang/ui_gang_%d.png", 1, "杠", VIOLET, 100)
call_frames("hu/ui_hu_%d.png", 1, "胡", RED, 128)

# The glow is centred 50 below the word and the sparks 30 to its right.
picture(FOLDER + "peng/ui_p_1.png", 340, 420, halo(170, 150, 140, GOLD.base, 0.5))
picture(FOLDER + "peng/ui_p_6.png", 440, 300,
        "".join(sparkle(190 + x * 165, 150 + y * 128, 9 + 22 * abs(x * y), GOLD.light) for x, y in around(16, 11)))


def drawn_hand(spread):
    """Two words in cold ink on a dark stroke, as the mist parts."""
    stroke = ellipse(0, 0, 215, 62, radial((0.55, NIGHT.edge, 0.9), (1, NIGHT.edge, 0)))
    mist = "".join(cloud(side * (150 + spread), side * 26, 120, linear(WHITE, BLUE.light), NIGHT.dark, side < 0, 0.9)
                   for side in (-1, 1))
    return stroke + mist + brush(0, 0, "流局", 104, linear(WHITE, BLUE.light), NIGHT.edge)


for number, spread in enumerate((20, -10, 5), 1):
    picture(FOLDER + f"liuju/liu_{number}.png", 500, 180, at(250, 90, drawn_hand(spread)))


# ---- The start of a hand: a banner unrolls, then two dice are thrown.


def banner(width, shine):
    body = at(-width / 2, -48, ribbon(width, 100)) + brush(0, -4, "对局开始", min(66, width / 6.4), outline=RED.edge)
    if shine is None:
        return body
    return halo(0, 0, 110, GOLD.base) + rays(0, 0, 110, opacity=1) + body + sparkle(shine, -34, 30) + sparkle(-shine, 26, 18)


for number, (width, shine) in enumerate(((300, None), (560, None), (520, -110), (520, 110)), 1):
    picture(FOLDER + f"startgame/ui_kaishi_{number}.png", 600, 230, at(300, 115, banner(width, shine)))

CORNERS = [(-1, -1), (1, 1), (1, -1), (-1, 1)]
PIPS = {1: [(0, 0)], 2: CORNERS[:2], 3: CORNERS[:2] + [(0, 0)], 4: CORNERS, 5: CORNERS + [(0, 0)],
        6: CORNERS + [(-1, 0), (1, 0)]}


def die(x, y, face, turn):
    colour = RED.base if face in (1, 4) else BLUE.dark
    pips = "".join(circle(px * 13, py * 13, 10 if face == 1 else 5.2, colour) for px, py in PIPS[face])

    def slab(lift, fill, marks=""):
        return at(x, y - lift, rect(-27, -27, 54, 54, fill, 12, stroke=IVORY.edge) + marks, rotate=turn)

    return shadow(slab(-8, IVORY.dark) + slab(-4, IVORY.dark) + slab(0, linear(IVORY.light, IVORY.base), pips), 5, 4)


# Distance from the resting place, height and turn, frame by frame.
THROW = ((120, 60, 20), (92, 18, 75), (66, 0, 130), (44, 26, 170), (24, 14, 215), (8, 0, 250), (0, 5, 275), (0, 0, 280))

for runs, side, faces in (((1, 2), -1, (2, 6, 1, 3, 4, 5, 5, 5)), ((3, 4), 1, (5, 1, 6, 2, 3, 4, 4, 4))):
    for index, ((distance, height, turn), face) in enumerate(zip(THROW, faces)):
        picture(FOLDER + f"startgame/{runs[index // 4]}_{index % 4 + 1}.png", 360, 220,
                die(170 + side * distance, 112 - height, face, side * turn))
