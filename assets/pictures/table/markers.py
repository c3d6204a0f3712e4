"""What stands on the table: the compass with its countdown, and the small markers."""

from kit import *

FOLDER = "youxichang/"

# ---- The compass. Its sides are numbered like the seats: 0 bottom, then right, top and left.

W, H = 140, 112
OUTER = [(9, H - 11), (W - 9, H - 11), (W - 9, 8), (9, 8)]
WINDOW = (W / 2 - 27, H / 2 - 21, 54, 41)


def wedge(side):
    x, y, w, h = WINDOW
    inner = [(x, y + h), (x + w, y + h), (x + w, y), (x, y)]
    following = (side + 1) % 4
    return [OUTER[side], OUTER[following], inner[following], inner[side]]


def on_face(body):
    return clip(rect(9, 8, W - 18, H - 19, BLACK, 13), body)


def window():
    return rect(*WINDOW, radial(NIGHT.dark, BLACK), 7, stroke=GOLD.dark, stroke_width=1.6)


def dial():
    wedges = "".join(
        polygon(wedge(side), linear(NIGHT.base, NIGHT.dark), stroke=GOLD.dark, stroke_width=1.2) for side in range(4))
    rim = rect(5, 7, W - 10, H - 11, GOLD.edge, 17) + rect(5, 4, W - 10, H - 11, GOLD_RIM, 17, stroke=GOLD.edge)
    return shadow(rim, 1.5, 1.4, 0.6) + on_face(wedges) + window()


def light(side):
    lit = polygon(wedge(side), radial(RED.light, RED.base, RED.dark, r=0.75), stroke=GOLD.light, stroke_width=1.6)
    return on_face(lit) + window()


def winds(dealer_side):
    places = [(W / 2, H - 24), (W - 25, H / 2 - 1), (W / 2, 21), (25, H / 2 - 1)]
    return "".join(
        caption(*places[(dealer_side + turn) % 4], wind, 19, GOLD.base if turn == 0 else CREAM, NIGHT.edge)
        for turn, wind in enumerate("东南西北"))


picture(FOLDER + "compass/dial.png", W, H, dial())
for side in range(4):
    picture(FOLDER + f"compass/light_{side + 1}.png", W, H, light(side))
    picture(FOLDER + f"compass/winds_{side + 1}.png", W, H, winds(side))

for digit in range(10):
    picture(f"message/0{digit}.png", 36, 48, glow(text(18, 23, str(digit), 38, GOLD_LEAF), GOLD.dark, 1.6))


# ---- Markers


def pointer():
    """A gold jewel that points down."""
    top, left, right, tip, front = (30, 6), (5, 22), (55, 22), (30, 70), (30, 34)
    outline = polygon([top, right, tip, left], GOLD.edge, stroke=GOLD.edge, stroke_width=5, stroke_linejoin="round")
    return (
        outline
        + polygon([top, right, front, left], GOLD.light)
        + polygon([left, front, tip], linear("#ffe066", GOLD.base))
        + polygon([front, right, tip], linear("#f29a1d", GOLD.dark))
        + sparkle(19, 20, 11)
    )


def ready_hand_marker():
    drop = path("M28 66L14 48A23 23 0 1 1 42 48Z", radial(RED.light, RED.base, RED.dark, centre=(0.5, 0.2), r=0.8),
                stroke=GOLD.base, stroke_width=2.5, stroke_linejoin="round")
    return shadow(drop, 1, 1) + brush(28, 29, "听", 29, outline=RED.edge)


picture(FOLDER + "ui_ysc_floor_2.png", 60, 76, pointer())
picture(FOLDER + "ui_tingpai_flag.png", 56, 72, ready_hand_marker())
picture(FOLDER + "animate/startgame/zhuangjia_flag.png", 40, 40, seal(20, 20, 34, "庄"))
picture(FOLDER + "room_plate.png", 184, 66, glass(184, 66, opacity=0.85))
picture(FOLDER + "clock_plate.png", 84, 30, glass(84, 30, 15, 0.6))
# Centred 90 above the wild tile, which its light surrounds.
picture(FOLDER + "ui_guipai.png", 400, 480,
        halo(200, 330, 150, GOLD.base) + rays(200, 330, 150, opacity=0.9) + at(40, 200, plaque(320, 72, "本局鬼牌")))
