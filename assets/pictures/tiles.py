"""The tiles that are played with, in every view. Their sizes follow the steps at which a seat places them."""

from kit import *

FOLDER = "youxichang/pai/"

STANDING = (82, 112)  # The own hand steps by 80.
LYING = (44, 58)  # Melds step by 43; discards, at 0.9, by 40 across and 40 up.
LYING_TOP = 48
SIDEWAYS = (58, 38)  # A side seat's discards step by 26 up and 7 across, in rows 55 apart.
SIDEWAYS_TOP = (49, 26.5)
SIDEWAYS_LEAN = 7.6
FACE_DOWN_SCALE = 0.68  # Of a face-down tile in the bottom and top melds.
OPPOSITE = (34, 52)  # The top hand steps by 33.
EDGE_ON = (37, 64)  # The side hands step by 24 up and 9.6 across.
EDGE_ON_STEP = (9.6, 24)
MARGIN = 5

IVORY_TOP = linear(WHITE, (0.45, IVORY.light), IVORY.base, to=(0.35, 1))
JADE_TOP = linear("#8be6a4", (0.4, "#43bf74"), "#249e5c", to=(0.35, 1))  # Brighter than the felt.
OUTLINE = "#2c3a2a"


def carved(kind):
    """A face with the lit lower lip of an engraving."""
    return shadow(tile_face(kind), 1.6, 0.3, 0.9, WHITE)


def back_pattern(w, h):
    """The faint inlay of a back, around the origin."""
    return rect(-w / 2, -h / 2, w, h, r=w * 0.1, stroke=JADE.dark, stroke_width=w * 0.025, opacity=0.35) + cloud(
        0, 0, w * 0.72, "none", JADE.dark, opacity=0.6)


def standing(kind=None):
    """An upright tile of the own hand, with its top edge in view."""
    body = rect(1.5, 1, 79, 40, linear(JADE.light, (0.2, JADE.base), JADE.dark), 9, stroke=JADE.edge)
    body += rect(1.5, 8, 79, 102, linear("#efe7cf", (0.1, "#d6c9a4"), "#c9bb94"), 8, stroke=OUTLINE, stroke_opacity=0.75)
    body += rect(3, 16, 76, 91.5, IVORY_TOP, 7.5) + line("M10 16.8H72", WHITE, 1.6)
    return body + (at(41, 62, carved(kind), (0.66, 0.615)) if kind else "")


def lying(kind=None):
    """A tile flat on the table, seen from its foot: face up, or face down without a kind."""
    w, h = LYING
    top, under, paint = (IVORY, JADE, IVORY_TOP) if kind else (JADE, IVORY, JADE_TOP)
    body = rect(0.5, 20, w - 1, h - 20.5, linear(under.base, (0.85, under.base), under.dark), 5, stroke=OUTLINE, stroke_width=0.8)
    body += rect(0.5, 0.5, w - 1, LYING_TOP + 4.5, top.dark, 5, stroke=OUTLINE, stroke_width=0.7, stroke_opacity=0.7)
    body += rect(1.3, 1.1, w - 2.6, LYING_TOP - 1.5, paint, 4.5, stroke=top.light, stroke_width=0.6)
    return body + at(w / 2, LYING_TOP / 2 - 0.5, at(0, 0, carved(kind), (0.365, 0.305)) if kind else back_pattern(33, 38))


def leaning(x, y, lean, body):
    """Shears `body`, which is centred on the origin, by `lean` across for each unit down."""
    return group(body, transform=f"matrix(1 0 {lean:.4f} 1 {x} {y})")


def sideways(side, kind=None):
    """A tile flat before the right (side 1) or left (side -1) player, its head towards the middle of the table."""
    w, h = SIDEWAYS_TOP
    top, under, paint = (IVORY, JADE, IVORY_TOP) if kind else (JADE, IVORY, JADE_TOP)

    def slice_at(depth, body):
        return leaning(SIDEWAYS[0] / 2, h / 2 + 0.6 + depth, side * SIDEWAYS_LEAN / h, body)

    def slab(fill, inset=0, **more):
        return rect(inset - w / 2, inset - h / 2, w - 2 * inset, h - 2 * inset, fill, 4, **more)

    depths = range(10, -1, -1)
    body = "".join(slice_at(depth, slab(OUTLINE, -0.6)) for depth in depths)
    body += "".join(slice_at(d, slab(under.dark if d > 9 else under.base if d > 5 else top.dark)) for d in depths)
    art = at(0, 0, tile_face(kind), (0.245, 0.325), -90 * side) if kind else at(0, 0, back_pattern(20, 40), rotate=90)
    return body + slice_at(0, slab(paint, 0.4, stroke=top.light, stroke_width=0.6) + art)


def opposite():
    """An upright tile of the top hand, from behind."""
    w, h = OPPOSITE
    body = rect(0.5, 0.5, w - 1, 24, linear(WHITE, IVORY.dark), 4, stroke=OUTLINE, stroke_width=0.7)
    body += rect(0.5, 7.5, w - 1, h - 8, linear(JADE.light, (0.12, JADE.base), JADE.dark), 4, stroke=JADE.edge, stroke_width=0.8)
    body += rect(1.5, 12, w - 3, h - 14.5, JADE_TOP, 3.5)
    return body + at(w / 2, 31, back_pattern(23, 30))


def edge_on():
    """An upright tile of the right hand: its top, its near end and, towards the middle of the table, its back."""
    lean, length = EDGE_ON_STEP
    thickness, jade, height = 25, 10, 37

    def slice_at(depth, body):
        return leaning(1.2, 1.2 + depth, lean / length, body)

    def layers(back, front, **more):
        return rect(0, 0, thickness, length, front, 3, **more) + path(f"M{jade} 0H3Q0 0 0 3V{length - 3}q0 3 3 3H{jade}Z", back)

    depths = range(height, -1, -1)
    body = "".join(slice_at(depth, rect(-0.6, -0.6, thickness + 1.2, length + 1.2, OUTLINE, 3.5)) for depth in depths)
    near, top, foot = 1.2 + lean, 1.2 + length, 1.2 + length + height
    body += path(f"M2 4L{near + 1} {top - 2}V{foot - 1.5}L2 {height + 4}Z", JADE_TOP, stroke=JADE.dark, stroke_width=0.6)
    body += rect(near - 0.6, top - 5, thickness, height + 5, linear(IVORY.base, IVORY.dark, "#bfb089"), 3)
    body += path(f"M{near - 0.6} {top - 5}h{jade}V{foot}h{3 - jade}q-3 0-3-3Z", linear(JADE.base, JADE.dark))
    return body + slice_at(0, layers("#8be6a4", IVORY.light) + rect(0, 0, thickness, length, r=3, stroke=OUTLINE,
                                                                    stroke_width=0.5, opacity=0.45))


def on_felt(name, size, body):
    """Registers a tile with its shadow. The margin is even, so that the tile stays centred on its position."""
    picture(FOLDER + name, size[0] + 2 * MARGIN, size[1] + 2 * MARGIN, at(MARGIN, MARGIN, shadow(body, 2.4, 0.9, 0.4)))


def register_faces():
    for kind in TILE_KINDS:
        suit, rank = divmod(kind, 10)
        word = ("wan", "bing", "tiao", "feng")[suit - 1]
        letter = "wbts"[suit - 1]
        side_name = "s_feng" if suit == 4 else letter
        # Whole tiles, not only carvings: the bird-tile screens show these pictures without a body.
        picture(f"{FOLDER}zm_{word}_{rank}.png", *STANDING, standing(kind))
        on_felt(f"out/ui_t_mj{letter}_{rank}.png", LYING, lying(kind))
        on_felt(f"right/ui_mjy{side_name}_{rank}.png", SIDEWAYS, sideways(1, kind))
        on_felt(f"left/ui_mjz{side_name}_{rank}.png", SIDEWAYS, sideways(-1, kind))


def register_backs():
    def face_down(name, w, h):
        picture(FOLDER + name, w, h, at(0, 0, lying(), (w / LYING[0], h / LYING[1])))

    picture("youxichang/game8.png", *STANDING, standing())
    face_down("ui_beimian.png", *LYING)
    face_down("ui_beimian_dachu.png", *(round(side / FACE_DOWN_SCALE) for side in LYING))
    face_down("ui_mjzhengbeimian.png", *STANDING)
    on_felt("right/ui_mjyb_bei.png", SIDEWAYS, sideways(1))
    on_felt("left/ui_mjzb_bei.png", SIDEWAYS, sideways(-1))
    on_felt("ui_bei.png", OPPOSITE, opposite())
    on_felt("ui_you.png", EDGE_ON, edge_on())
    on_felt("ui_zuo.png", EDGE_ON, at(EDGE_ON[0], 0, edge_on(), (-1, 1)))


def wild_mark():
    """A pennant that hangs over a tile's top right corner, clear of most of the face."""
    pennant = path("M8 1H30V27L19 23 8 27Z", linear(GOLD.light, GOLD.base, "#f0962a"), stroke=GOLD.edge,
                   stroke_linejoin="round")
    return pennant + text(19, 11.5, "鬼", 18, RED.dark)


register_faces()
register_backs()
picture("imges/majinag/result/laizi_tip_show.png", 32, 38, wild_mark())
