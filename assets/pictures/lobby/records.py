"""The list of past rooms, the hands of one room, and the replay's controls."""

from kit import *

REPLAY = "imges/majinag/replay/"

picture("dating/dt_bg.png", SCREEN_WIDTH, SCREEN_HEIGHT, backdrop())

# The rooms


def hanging_scroll(w, h):
    """A motto under the blue bird, on silk between two rollers."""
    x = w / 2

    def roller(y):
        return (rect(2, y - 6, w - 4, 12, GOLD_RIM, 6, stroke=GOLD.edge)
                + rect(14, y - 8, w - 28, 16, linear(WOOD.light, WOOD.base, WOOD.edge), 3, stroke=WOOD.edge))

    silk = (20, 40, w - 40, h - 58)
    body = line(f"M44 36L{x} 6L{w - 44} 36", RED.dark, 2.5) + circle(x, 6, 5, GOLD_RIM, stroke=GOLD.edge)
    body += rect(*silk, linear(RED.dark, RED.base, RED.dark, to=(1, 0)), stroke=RED.edge) + waves(*silk, GOLD.base, 0.12)
    body += rect(28, 56, w - 56, h - 90, stroke=GOLD.base, stroke_width=1.5)
    body += circle(x, 118, 48, radial(PAPER.light, PAPER.dark), stroke=GOLD.base, stroke_width=3) + blue_bird(x + 4, 114, 76)
    body += "".join(brush(x, 212 + 66 * row, word, 58, outline=RED.edge) for row, word in enumerate("雀坛风云"))
    body += tile(x - 22, h - 80, 40, 45, -14) + tile(x + 22, h - 80, 40, 46, 14)
    return shadow(body + roller(40) + roller(h - 18), 3, 2)


def room_card_row(w, h):
    """A heading with a medal for the row's number, then a line of names and a line of points."""
    inner = (7, 5, w - 14, h - 14)
    face = (
        rect(*inner, linear(NIGHT.base, NIGHT.dark)) + waves(*inner, GOLD.base, 0.05)
        + rect(0, 0, w, 60, linear(RED.base, RED.dark)) + rect(0, 59, w, 3, GOLD_RIM)
        + cloud(w - 20, 44, 90, RED.light, RED.edge, True, 0.3)
        + rect(0, 126, w, 70, BLACK, opacity=0.22) + at(20, 124, divider(w - 40, GOLD.base), opacity=0.45)
        + "".join(rect(x, 74, 1.5, 106, GOLD.base, opacity=0.25) for x in (344, 566, 789))
    )
    medal = rect(37, 9, 76, 46, GOLD_RIM, 23, stroke=GOLD.edge) + rect(40, 12, 70, 40, linear(RED.edge, RED.dark), 20)
    return (blur(rect(4, 7, w - 8, h - 10, BLACK, 16, opacity=0.45), 2)
            + rect(4, 2, w - 8, h - 8, GOLD_RIM, 16, stroke=GOLD.edge, stroke_width=1.2)
            + clip(rect(*inner, BLACK, 13), face) + medal)


picture("record/ledger.png", 1280, 700, panel(1280, 700, "我的战绩"))
picture("record/scroll.png", 170, 560, hanging_scroll(170, 560))
picture("record/ui_record_floor_2.png", 1016, 200, room_card_row(1016, 200))

# The hands


def hands_frame(w, h):
    """Paper with a gold band for the column names and a mount for the rows."""
    band = rect(46, 68, 1010, 44, linear(GOLD.light, (0.6, GOLD.base), "#e5a93c"), 10, stroke=GOLD.dark, stroke_width=1.5)
    return (panel(w, h - 34) + band + fret(48, 121, w - 96, 10, PAPER.edge, 0.6)
            + rect(41, 137, w - 82, 446, GOLD_RIM, 4, stroke=GOLD.edge) + rect(44, 140, w - 88, 440, "#caebff"))


picture("dating/ui_bg_cj_2.png", SCREEN_WIDTH, 76, bar(SCREEN_WIDTH, 76))
picture("dating/ui_title_zhanji_1.png", 380, 68, plaque(380, 68, "对局详情"))
picture("dating/ui_zhanji_1.png", 1260, 670, hands_frame(1260, 670))
picture(REPLAY + "ui_zhanji_5.png", 104, 44, at(0, 0, button(156, 66, "分享", JADE, symbol="share"), 2 / 3))
picture(REPLAY + "ui_zhanji_6.png", 112, 54, button(112, 54, "回放", RED, symbol="play"))
picture(REPLAY + "ui_cj_back_1.png", 124, 54, button(124, 54, "返回", RED, symbol="back"))

# The replay

for name, symbol, material in (("4", "pause", RED), ("7", "play", JADE), ("9", "step", BLUE)):
    picture(f"{REPLAY}ui_jindutiao_{name}.png", 64, 64, round_button(64, symbol, material))
    picture(f"{REPLAY}ui_jindutiao_{name}_1.png", 64, 64, round_button(64, symbol, material, "pressed"))
picture(REPLAY + "ui_jindutiao_8.png", 200, 40, glass(200, 40, 20, 0.6) + brush(101, 19, "回放", 26))

for name, state in (("1", "normal"), ("2", "pressed")):
    picture(f"youxichang/btn_fanhui_{name}.png", 150, 62, button(150, 62, "返回", RED, state, "back"))

# Its words stand high, in the gap between the far player's hand and discards.
picture("imges/majinag/zhuaNiao/ui_zhuaniao_1.png", 260, 172, ribbon(260, 54, "抓 马"))
