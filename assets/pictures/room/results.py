"""The ends of a hand and of a room: hand result, bird tiles, settlement and the list of a closed room."""

from kit import *


def two_state(stem, w, h, body):
    """A button's normal and pressed pictures, under the numbered names that these screens use."""
    picture(f"{stem}_1.png", w, h, body)
    picture(f"{stem}_2.png", w, h, in_state(w, h, body, "pressed"))


def action(label, material, symbol):
    return 250, 80, button(250, 80, label, material, symbol=symbol, size=34)


def fading(colour, opacity, edge=0.06):
    """A fill that fades out at its left and right ends."""
    return linear((0, colour, 0), (edge, colour, opacity), (1 - edge, colour, opacity), (1, colour, 0), to=(1, 0))


def banner(w, h, words, material, festive):
    """A title: gold words on a ribbon between clouds; a festive one shines and has coins and tiles behind it."""
    x, y, span = w / 2, h * 0.54, min(w * 0.62, text_width(words, h * 0.6) + h * 2.6)
    body = at(x, y, halo(0, 0, h * 0.5, GOLD.light, 0.9 if festive else 0.3), (w / h, 1))
    for side, kind in ((-1, 45), (1, 46)):
        end = x + side * span / 2
        if festive:
            body += coin(end + side * h * 1.42, y + h * 0.14, h * 0.3) + coin(end + side * h * 1.16, y - h * 0.12, h * 0.38)
            body += tile(end + side * h * 0.36, y - h * 0.12, h * 0.46, kind, side * 16)
        body += cloud(end + side * h * 0.5, y + h * 0.2, h * 1.1, flip=side < 0)
    body += shadow(at(x - span / 2, h * 0.26, ribbon(span, h * 0.72, material=material)), 2, 2)
    body += glow(brush(x, h * 0.5, words, h * 0.66, outline=material.edge), GOLD.base if festive else material.edge, 2)
    if festive:
        for dx, dy, r in ((-0.36, 0.2, 10), (0.34, 0.16, 8), (0.42, 0.72, 6), (-0.44, 0.66, 5)):
            body += sparkle(x + span * dx, h * dy, r)
    return body


# The hand result

RESULT = "imges/majinag/result/"


def result_frame(w, h):
    birds = rect(40, h - 92, w - 80, 76, fading(BLACK, 0.35))
    return (blur(rect(6, 8, w - 12, h - 10, BLACK, 18, opacity=0.6), 3)
            + rect(4, 1, w - 8, h - 6, GOLD_RIM, 18, stroke=GOLD.edge, stroke_width=1.5)
            + rect(7, 4, w - 14, h - 12, linear(RED.base, RED.dark), 15, stroke=RED.edge)
            + rect(14, 11, w - 28, h - 26, radial(NIGHT.base, (0.7, NIGHT.dark), NIGHT.edge, centre=(0.5, 0.1), r=1), 9,
                   stroke=GOLD.base, stroke_width=2)
            + waves(14, 11, w - 28, h - 26, GOLD.base, 0.05, r=9) + birds
            + cloud(w - 130, h - 56, 130, "none", GOLD.base, True, 0.3))


def band(colour, line_colour):
    """A player's row. It hangs lower than its middle, where the nickname is; the head picture lies on its mount."""
    mount = rect(2, 25, 66, 66, GOLD_RIM, 5, stroke=GOLD.edge)
    rules = "".join(rect(0, y, 1150, 1.5, fading(line_colour, 0.75, 0.2)) for y in (16, 112.5))
    return (rect(0, 17, 1150, 96, fading(colour, 0.6, 0.12)) + rules
            + at(1023, 32, glass(124, 56, 27, 0.8)) + mount)


picture("imges/sirenmajiang/endmsg/ui_js_floor_1.png", 1240, 536, result_frame(1240, 536))
picture("imges/sirenmajiang/endmsg/ui_js_title_1.png", 720, 80, banner(720, 80, "胡 牌 啦", RED, True))
picture("imges/sirenmajiang/endmsg/ui_js_title_2.png", 720, 80, banner(720, 80, "流 局", BLUE, False))
picture(RESULT + "btn_zj_floor_1.png", 1150, 116, band(NIGHT.light, NIGHT.light))
picture(RESULT + "btn_zj_floor_2.png", 1150, 116, band(RED.dark, GOLD.base))
picture(RESULT + "ui_yxc_floor_1.png", 64, 64, seal(32, 32, 56, "庄"))
picture(RESULT + "btn_zj_floor_3.png", 76, 96,  # Frames a bird tile that stands 15 above its middle.
        glow(rect(16, 3.5, 44, 59, r=6, stroke=GOLD.light, stroke_width=2.5), soft=1.5) + seal(60, 54, 26, "中"))
two_state(RESULT + "btn_zj_chakan", *action("查看战绩", GOLD, "trophy"))
two_state(RESULT + "btn_zj_jixu", *action("继续游戏", JADE, "play"))
two_state(RESULT + "btn_zj_p_fanhui", *action("返回大厅", RED, "home"))

# The bird tiles

picture("room/birds_panel.png", 940, 290, dark_panel(940, 290, material=FELT))
picture("room/birds_title.png", 620, 96, banner(620, 96, "抓 马", RED, False))
picture("room/birds_count.png", 520, 100, at(0, 10, ribbon(520, 90)))
picture("imges/majinag/zhuaNiao/ui_zhuaniao_2.png", 82, 128,
        glow(rect(3, 10, 76, 108, r=9, stroke=GOLD.base, stroke_width=4), soft=1.5) + seal(64, 18, 32, "中"))

# The settlement

SETTLEMENT = "imges/majinag/jieSuan/"


def totals_card(material):
    """One player's column: head and name on top, four counts 50 apart, and the total on a plate at the foot."""
    w, h = 276, 446
    inner = (9, 5, w - 18, h - 18)
    face = (
        rect(*inner, linear(material.base, (0.5, material.dark), material.edge))
        + waves(*inner, GOLD.base, 0.07) + halo(w / 2, 400, 120, material.light, 0.4)
        + rect(0, 0, w, 100, linear(material.light, material.base), opacity=0.45)
        + rect(0, 98, w, 3, GOLD_RIM) + fret(9, 104, w - 18, 8, GOLD.base, 0.35)
        + "".join(at(28, y, divider(w - 56, GOLD.base), opacity=0.3) for y in (165, 215, 265))
        + rect(0, 326, w, 120, BLACK, opacity=0.25) + rect(0, 325, w, 2, GOLD_RIM)
    )
    return (
        blur(rect(5, 8, w - 10, h - 12, BLACK, 18, opacity=0.6), 2.5)
        + rect(5, 1, w - 10, h - 10, GOLD_RIM, 18, stroke=GOLD.edge, stroke_width=1.5)
        + clip(rect(*inner, BLACK, 14), face) + rect(*inner, r=14, stroke=material.edge)
        + rect(w / 2 - 105, 18, 66, 66, GOLD_RIM, 5, stroke=GOLD.edge)
        + cloud(w / 2 - 92, 402, 62, flip=True) + cloud(w / 2 + 92, 402, 62)
        + rect(w / 2 - 74, 376, 148, 46, GOLD_RIM, 23, stroke=GOLD.edge)
        + rect(w / 2 - 71, 379, 142, 40, linear(material.edge, material.dark), 20)
    )


picture(SETTLEMENT + "ui_zj_p_title.png", 1000, 104, banner(1000, 104, "牌局结算", RED, True))
picture(SETTLEMENT + "ui_zj_p_floor_1.png", 276, 446, totals_card(RED))
picture(SETTLEMENT + "ui_cj_floor_1.png", 276, 446, totals_card(NIGHT))
two_state(SETTLEMENT + "btn_zj_xuany", *action("炫耀一下", GOLD, "share"))
two_state(SETTLEMENT + "btn_zj_jixu", *action("继续游戏", JADE, "play"))
picture(SETTLEMENT + "btn_zj_p_fanhui_1.png", *action("返回大厅", RED, "home"))
two_state("yoixichangzhanji/btn_restartgame", *action("再来一局", JADE, "refresh"))

# The list of a closed room

CLOSED = "imges/majinag/timeoff/"

picture(CLOSED + "ui_js_floor_1.png", 560, 120,
        at(280, 70, halo(0, 0, 50, GOLD.light, 0.5), (5, 1)) + tile(240, 46, 42, 11, -18) + tile(320, 46, 42, 46, 18)
        + tile(280, 36, 44, 45))
picture(CLOSED + "ui_js_floor_2.png", 904, 540, panel(904, 540))
picture(CLOSED + "ui_js_floor_3.png", 850, 396, well(850, 396, NIGHT))
picture(CLOSED + "ui_js_floor_4.png", 840, 60,
        rect(1, 1, 838, 58, linear(GOLD.light, (0.6, GOLD.base), GOLD.dark), 10, stroke=GOLD.dark, stroke_width=1.5))
picture(CLOSED + "ui_js_floor_5.png", 3, 40, rect(0, 0, 1.5, 40, GOLD.dark) + rect(1.5, 0, 1.5, 40, GOLD.light))
picture(CLOSED + "ui_js_floor_6.png", 600, 2, group(divider(600, GOLD.base), opacity=0.4))
picture(CLOSED + "ui_js_title_3.png", 400, 76, plaque(400, 76, "超时解散"))
picture(CLOSED + "ui_js_title_4.png", 400, 76, plaque(400, 76, "房间解散"))
two_state("imges/majinag/joinRoom/ui_jiaru_exit", 72, 72, round_button(72, "close"))
