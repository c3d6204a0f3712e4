"""What is carved on a tile. A face is drawn in a box of 100 × 140 around the origin.

A kind is suit × 10 + rank: 1 characters, 2 dots, 3 bamboo, 4 honours.
"""

from .svg import BRUSH, at, circle, ellipse, line, path, rect, text

FACE_WIDTH = 100
FACE_HEIGHT = 140
TILE_KINDS = [suit * 10 + rank for suit in (1, 2, 3) for rank in range(1, 10)] + list(range(41, 48))

_R, _G, _B, _K, _PALE = "#c4161c", "#0b7a3e", "#16428f", "#14203c", "#fffdf4"


def _glyph(y, character, size, colour, stretch=(1, 1)):
    bold = dict(stroke=colour, stroke_width=size * 0.03, stroke_linejoin="round")
    # Centred by hand: the renderer misplaces a middle anchor under an uneven scale.
    return at(0, y, text(-size / 2, 0, character, size, colour, BRUSH, "start", **bold), stretch)


def _characters(rank):
    return _glyph(-36, "一二三四伍六七八九"[rank - 1], 64, _K, (1.25, 1)) + _glyph(31, "萬", 74, _R, (1.2, 1))


def _dot(x, y, r, colour):
    body = circle(0, 0, 10, colour) + circle(0, 0, 6.7, stroke=_PALE, stroke_width=1.3)
    if r > 18:
        body += "".join(at(0, 0, ellipse(0, -3.4, 1.1, 1.7, _PALE), rotate=60 * i) for i in range(6))
    return at(x, y, body + circle(0, 0, 1 if r > 18 else 2.3, _PALE), r / 10)


def _great_dot():
    def ring(count, shape):
        return "".join(at(0, 0, shape, rotate=360 * i / count) for i in range(count))

    return (ring(16, circle(0, -40, 8.5, _G)) + circle(0, 0, 42, _G) + ring(16, circle(0, -40, 3, _PALE))
            + circle(0, 0, 33, _PALE) + ring(12, path("M0-31Q9-24 3-17H-3Q-9-24 0-31Z", _B)) + circle(0, 0, 20.5, _PALE)
            + _dot(0, 0, 18.5, _R))


def _grid(xs, ys, colour):
    return [(x, y, colour) for y in ys for x in xs]


_DOTS = {  # rank: radius, then (x, y, colour) of each
    2: (28, [(0, -33, _G), (0, 33, _B)]),
    3: (22, [(-26, -43, _B), (0, 0, _R), (26, 43, _G)]),
    4: (22, [(-25, -33, _B), (25, -33, _G), (-25, 33, _G), (25, 33, _B)]),
    5: (20.5, [(-27, -42, _B), (27, -42, _G), (0, 0, _R), (-27, 42, _G), (27, 42, _B)]),
    6: (19, _grid((-22, 22), (-47,), _G) + _grid((-22, 22), (8, 48), _R)),
    7: (16, [(-32, -52, _G), (0, -38, _G), (32, -24, _G)] + _grid((-20, 20), (17, 52), _R)),
    8: (16.5, _grid((-21, 21), (-52, -17.3, 17.3, 52), _B)),
    9: (16, _grid((-33, 0, 33), (-45,), _B) + _grid((-33, 0, 33), (0,), _R) + _grid((-33, 0, 33), (45,), _G)),
}


def _dots(rank):
    if rank == 1:
        return _great_dot()
    r, spots = _DOTS[rank]
    return "".join(_dot(x, y, r, colour) for x, y, colour in spots)


def _stick(x, y, length, colour, lean=0):
    half = length / 2 - 4
    joints = "".join(rect(-10.5, joint - 4, 21, 8, colour, 4) for joint in (-half, 0, half))
    shine = line(f"M0 {-half + 5}V-5M0 5V{half - 5}", _PALE, 2.8) + line("M-5 0H5", _PALE, 1.3, opacity=0.8)
    return at(x, y, rect(-7, -half, 14, 2 * half, colour) + joints + shine, (0.82 if lean else 1, 1), lean)


def _bird():
    body = "".join(at(-2, 12, path("M0 0C-13 16-12 44 0 56C12 44 13 16 0 0Z", _G, stroke=_PALE, stroke_width=1.8)
                      + ellipse(0, 40, 5, 7, _PALE) + ellipse(0, 40.5, 3, 4.6, colour) + line("M0 8V28", _PALE, 1.3), k, turn)
                   for turn, k, colour in ((56, 0.9, _B), (-22, 0.9, _B), (31, 1, _R), (5, 1, _R)))
    body += line("M14 10L22 27M22 6L32 24", _R, 2.8) + line("M16 29L46 22", _K, 4)
    body += path("M-18 18C-22-8-4-20 6-30C0-56 34-62 34-42C34-34 28-30 32-18C40 6 10 26-18 18Z", _G, stroke=_PALE, stroke_width=1.5)
    body += path("M27-30C36-8 30 6 10 15C22 2 22-14 20-26Z", _R)
    body += path("M12-20C-8-32-30-28-47-38C-46-26-40-22-34-20L-44-17C-40-8-32-6-26-6L-34 0C-14 14 18 4 12-20Z", _B,
                 stroke=_PALE, stroke_width=1.8)
    body += line("M2-14Q-14-14-30-20M0-6Q-12-3-24-6", _PALE, 1.5) + path("M32-49L48-43 33-38Z", _R)
    body += line("M17-53Q14-62 6-63M21-54Q22-63 17-67M13-50Q6-56-1-54", _R, 3.2)
    return body + circle(23, -44, 4.4, _PALE) + circle(24, -44, 2.3, _K)


_STICKS = {  # rank: length, then (x, y, colour[, lean]) of each
    2: (62, [(0, -34, _B), (0, 34, _G)]),
    3: (62, [(0, -34, _B)] + _grid((-26, 26), (34,), _G)),
    4: (62, [(-24, -34, _B), (24, -34, _G), (-24, 34, _G), (24, 34, _B)]),
    5: (62, [(-33, -34, _G), (33, -34, _B), (0, 0, _R), (-33, 34, _B), (33, 34, _G)]),
    6: (62, _grid((-32, 0, 32), (-34,), _G) + _grid((-32, 0, 32), (34,), _B)),
    7: (42, [(0, -46, _R)] + _grid((-32, 32), (0, 46), _G) + _grid((0,), (0, 46), _B)),
    8: (60, _grid((-37, 37), (-35,), _G) + _grid((-37, 37), (35,), _B)
        + [(-15, -35, _G, 27), (15, -35, _G, -27), (-15, 35, _B, -27), (15, 35, _B, 27)]),
    9: (42, _grid((-32, 32), (-46, 0, 46), _G) + _grid((0,), (-46, 0, 46), _R)),
}


def _bamboo(rank):
    if rank == 1:
        return _bird()
    length, sticks = _STICKS[rank]
    return "".join(_stick(x, y, length, *style) for x, y, *style in sticks)


def _white_dragon():
    notches = line("M-38-38L-20-56M38-38L20-56M-38 38L-20 56M38 38L20 56", _B, 4)
    return (rect(-38, -56, 76, 112, r=5, stroke=_B, stroke_width=8) + notches
            + rect(-24, -42, 48, 84, r=9, stroke=_B, stroke_width=3.5))


def _honour(rank):
    if rank == 7:
        return _white_dragon()
    return _glyph(0, "東南西北中發"[rank - 1], 100, {5: _R, 6: _G}.get(rank, _K), (1, 1.22))


def tile_face(kind):
    suit, rank = divmod(kind, 10)
    return (_characters, _dots, _bamboo, _honour)[suit - 1](rank)
