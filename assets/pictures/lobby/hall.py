"""The hall: a teahouse veranda above the river, with the two ways into a room standing on its floor."""

import random

from kit import *
from pictures.login import lotus, pavilion

W, H = SCREEN_WIDTH, SCREEN_HEIGHT
FLOOR = 548
PILLAR = linear(RED.edge, (0.3, RED.base), (0.45, RED.light), (0.7, RED.dark), RED.edge, to=(1, 0))

# Things that stand about


def blossom(x, y, r, turn=0):
    petal = circle(0, -5.4, 4.8, radial("#fff1f0", "#f58ba0", centre=(0.5, 0.9), r=0.9), stroke="#d4587a", stroke_width=0.4)
    return at(x, y, "".join(at(0, 0, petal, rotate=72 * i) for i in range(5)) + circle(0, 0, 2.2, GOLD.base), r / 10, turn)


def plum_branch():
    dice = random.Random(4)
    boughs = (("M30 330Q90 300 128 262T232 226", 12), ("M232 226Q290 222 352 206", 5), ("M128 262Q126 222 160 186", 5),
              ("M84 302Q140 308 168 296", 5), ("M232 226Q272 252 322 256", 4))
    spots = ((70, 306), (104, 284), (126, 244), (140, 210), (162, 186), (170, 296), (140, 306), (176, 234), (208, 222),
             (250, 238), (286, 254), (324, 256), (276, 218), (318, 212), (354, 204))
    flowers = "".join(blossom(x, y, dice.uniform(10, 16), dice.uniform(0, 72))
                      + circle(x + dice.uniform(10, 20), y + dice.uniform(-18, 18), 3.5, "#f2788c") for x, y in spots)
    return "".join(line(d, WOOD.edge, width) for d, width in boughs) + flowers


def ingot(x, y, w, rotate=0):
    """A boat-shaped gold ingot."""
    edge = dict(stroke=GOLD.edge, stroke_width=2, stroke_linejoin="round")
    body = ellipse(0, -12, 49, 13, GOLD.dark, **edge) + ellipse(0, -14, 23, 21, radial(GOLD.light, GOLD.base, centre=(0.35, 0.3)), **edge)
    body += path("M-50-14Q0 14 50-14Q42 28 0 28Q-42 28-50-14Z", linear(GOLD.light, GOLD.base, GOLD.dark), **edge)
    return at(x, y, body + line("M-34 4Q-26 18-12 20", WHITE, 2.5, opacity=0.7), w / 100, rotate)


def die(x, y, side, pips, rotate=0):
    spots = {1: ((0, 0, 20, RED.base),), 5: [(px, py, 9, BLUE.dark) for px, py in ((0, 0), (-24, -24), (24, -24), (-24, 24), (24, 24))]}
    body = rect(-48, -40, 96, 100, IVORY.edge, 22) + rect(-48, -48, 96, 96, linear(WHITE, IVORY.dark), 22, stroke=IVORY.edge)
    return at(x, y, shadow(body + "".join(circle(*spot) for spot in spots[pips]), 6, 5), side / 100, rotate)


def tea_set(x, y):
    """The clay pot and three small cups of Chaoshan tea."""
    clay = radial("#cf7a4c", "#8e3d22", WOOD.dark, centre=(0.35, 0.3), r=0.8)
    pot = line("M-30-40C-66-50-64-8-30-14", "#7c3620", 7) + path("M30-14Q52-16 60-46L50-48Q46-34 30-36Z", "#8e3d22")
    pot += ellipse(0, -27, 38, 28, clay) + ellipse(0, -51, 20, 6, "#b4623a", stroke=WOOD.dark) + circle(0, -60, 6, clay)
    cup = path("M-14-16Q-13 0 0 0Q13 0 14-16Z", linear(WHITE, "#bcd4e6")) + ellipse(0, -16, 14, 4, "#c9862e", stroke=WHITE, stroke_width=1.5)
    steam = blur(line("M58-56C44-76 74-84 58-108", WHITE, 4, opacity=0.4), 2)
    return at(x, y, pot + steam + "".join(at(px, py, cup) for px, py in ((-34, 16), (2, 20), (38, 16))))


def host():
    """The blue bird welcomes from its tiles on a tea table."""
    legs = "".join(path(f"M{x - 11} 540H{x + 11}Q{x + 16} 580 {x + 6} 612H{x - 8}Q{x - 2} 580 {x - 11} 540Z", linear(WOOD.base, WOOD.edge))
                   for x in (132, 358))
    table = blur(ellipse(245, 610, 170, 15, BLACK, opacity=0.55), 5) + legs + rect(126, 540, 238, 34, WOOD.dark, 6)
    table += fret(146, 558, 198, 11, GOLD.base, 0.7) + ellipse(245, 526, 166, 32, WOOD.edge)
    table += ellipse(245, 517, 166, 31, linear(WOOD.base, WOOD.light), stroke=GOLD.dark, stroke_width=2)
    tiles = tile(290, 448, 92, 45, 2) + tile(212, 462, 72, 46, -6)
    return halo(250, 380, 210, GOLD.light, 0.4) + table + tiles + shadow(blue_bird(268, 335, 250), 4, 4) + tea_set(146, 512) + ingot(356, 512, 60)


# The veranda


def floor():
    boards = "".join(line(f"M{W / 2 + i * 70} {FLOOR}L{W / 2 + i * 128} {H}", WOOD.edge, 1.5, opacity=0.6) for i in range(-10, 11))
    return (rect(0, FLOOR, W, H - FLOOR, linear(WOOD.dark, (0.3, WOOD.base), WOOD.edge)) + boards
            + ellipse(780, 600, 470, 46, radial((0, "#ffb257", 0.5), (1, "#ffb257", 0))))


def balustrade():
    body = fret(0, FLOOR - 58, W, 40, RED.edge) + rect(0, FLOOR - 18, W, 20, linear(RED.dark, RED.edge))
    body += rect(0, FLOOR - 72, W, 13, linear(RED.light, RED.base, RED.edge))
    for x in range(96, W, 181):
        body += rect(x - 9, FLOOR - 86, 18, 88, PILLAR) + circle(x, FLOOR - 92, 11, GOLD_RIM, stroke=GOLD.edge)
    return body


def pillar():
    bracket = path("M44 90H250Q240 122 196 124Q170 150 128 146Q116 184 84 188Q76 226 44 236Z", linear(WOOD.base, WOOD.edge),
                   stroke=GOLD.dark, stroke_width=2.5)
    bands = "".join(rect(0, y, 50, 24, GOLD_RIM, 3, stroke=GOLD.edge) + fret(2, y + 6, 46, 12, GOLD.edge) for y in (236, 560))
    stone = linear(GREY.edge, GREY.base, GREY.edge, to=(1, 0))
    plinth = rect(-14, 652, 84, 18, stone, 4) + rect(-10, 622, 70, 34, stone, 16, stroke=GREY.edge)
    return bracket + cloud(78, 164, 52, opacity=0.85) + rect(0, 0, 46, 640, PILLAR) + bands + plinth


def veranda():
    body = landscape(False) + balustrade() + floor() + plum_branch()
    body += pillar() + at(W, 0, pillar(), (-1, 1)) + lantern(1166, 214, 72) + lantern(1086, 164, 46) + host()
    body += rect(0, 96, W, 22, linear((0, BLACK, 0.5), (1, BLACK, 0))) + bar(W, 98)
    body += at(253, 147, glass(764, 42, 21, 0.8)) + icon("speaker", 279, 168, 26, GOLD.base)
    shelf = f"M170 {H}Q196 654 250 654H1030Q1084 654 1110 {H}Z"
    return body + path(shelf, linear(RED.dark, RED.edge), stroke=GOLD_RIM, stroke_width=4) + clip(path(shelf, BLACK), waves(0, 650, W, 70, size=28))


def title(edition):
    board = shadow(path("M14 0H346L330 78Q326 98 302 98H58Q34 98 30 78Z", linear(RED.dark, RED.base, RED.dark), stroke=GOLD_RIM, stroke_width=5))
    return board + brush(180, 44, "蓝雀麻将", 58, outline=RED.edge) + at(80, 88, ribbon(200, 38, edition, JADE))


picture("hall/veranda.png", W, H, veranda())
for stem, edition in (("chaoshan", "潮汕麻将"), ("jieshi", "碣石麻将"), ("xunwu", "寻乌麻将")):
    picture(f"hall/title_{stem}.png", 360, 128, title(edition))
picture("hall/cards_plate.png", 190, 60, at(24, 8, glass(166, 44, 22, 0.9)) + room_card(42, 30, 72))
button_pictures("hall/add", 54, 54, round_button(54, "plus", JADE))
# The ticker's stencil, stretched 20 × 1.2 over the strip: only its opaque extent counts.
picture("chuangjianfangjian/ui_cj_select_f_2_2.png", 35, 27, rect(0, 0, 35, 27, WHITE))

# The two large buttons

CARD_W, CARD_H = 330, 410


def card(material, scene, name, hint):
    """An arched window onto `scene`, with its name across the foot."""
    def arch(inset):
        left, right, top, bottom = 14 + inset, CARD_W - 14 - inset, 10 + inset, CARD_H - 22 - inset
        return (f"M{left} {bottom - 22}V{top + 84}Q{left} {top + 50} {left + 36} {top + 48}Q{left + 44} {top + 16} {left + 96} {top + 18}"
                f"Q{CARD_W / 2 - 20} {top + 16} {CARD_W / 2} {top}Q{CARD_W / 2 + 20} {top + 16} {right - 96} {top + 18}"
                f"Q{right - 44} {top + 16} {right - 36} {top + 48}Q{right} {top + 50} {right} {top + 84}V{bottom - 22}"
                f"Q{right} {bottom} {right - 22} {bottom}H{left + 22}Q{left} {bottom} {left} {bottom - 22}Z")

    body = shadow(path(arch(0), GOLD_RIM, stroke=GOLD.edge, stroke_width=2), 8, 5, 0.6)
    body += path(arch(8), radial(material.light, (0.5, material.base), material.edge, centre=(0.5, 0.4), r=0.75), stroke=GOLD.edge)
    foot = rect(0, 280, CARD_W, 130, linear(material.dark, material.edge)) + waves(0, 280, CARD_W, 130, size=30) + rect(0, 278, CARD_W, 4, GOLD_RIM)
    body += clip(path(arch(9), BLACK), rays(165, 180, 240, opacity=0.55) + scene + foot)
    body += cloud(48, 268, 86, flip=True) + cloud(CARD_W - 48, 268, 86)
    return body + brush(165, 320, name, 58, outline=material.edge) + text(165, 364, hint, 17, GOLD.light, opacity=0.9)


def laid_table():
    table = path("M70 196H260L330 282H0Z", WOOD.base, stroke=WOOD.edge, stroke_width=3) + path("M78 203H252L312 282H18Z", radial(FELT.light, FELT.base))
    fan = tile(92, 170, 76, 41, -17) + tile(238, 170, 76, 46, 17) + tile(165, 148, 92, 45)
    stars = sparkle(64, 98, 13) + sparkle(262, 92, 16) + sparkle(206, 62, 9)
    return table + halo(165, 150, 140) + fan + die(136, 246, 40, 1, -14) + die(192, 248, 40, 5, 18) + stars


def lit_house():
    water = rect(0, 240, CARD_W, 50, linear(BLUE.dark, BLUE.edge), opacity=0.7)
    return (halo(165, 160, 160) + water + pavilion(165, 256, 1.08) + lantern(58, 128, 40) + lantern(272, 128, 40)
            + tile(165, 224, 46, 31) + lotus(70, 250, 0.5) + lotus(262, 250, 0.5) + sparkle(112, 76, 11) + sparkle(222, 64, 9))


button_pictures("hall/create", CARD_W, CARD_H, card(RED, laid_table(), "创建房间", "选好玩法 · 邀请好友"))
button_pictures("hall/join", CARD_W, CARD_H, card(BLUE, lit_house(), "加入房间", "输入房号 · 马上开局"))

# The small ones

for name, symbol, label in (("rules", "book", "玩法"), ("feedback", "pen", "反馈"), ("settings", "gear", "设置")):
    button_pictures(f"hall/{name}", 72, 88, at(3, 0, round_button(66, symbol, JADE)) + caption(36, 73, label, 19, CREAM, WOOD.edge))


def treasure():
    return room_card(42, 34, 62, -18) + ingot(58, 56, 66) + coin(22, 66, 28) + sparkle(84, 24, 9)


def trophy():
    return shadow(icon("trophy", 50, 46, 88, GOLD.edge) + icon("trophy", 50, 44, 82, GOLD.base)) + icon("star", 50, 30, 24, RED.base) + sparkle(80, 62, 8)


def letter():
    edge = dict(stroke=GOLD.edge, stroke_width=1.5, stroke_linejoin="round")
    body = rect(-38, -26, 76, 54, linear(PAPER.light, PAPER.dark), 6, **edge) + path("M-37 26L0-4 37 26", **edge)
    return at(50, 46, shadow(body + path("M-37-25H37L0 8Z", PAPER.light, **edge)) + circle(0, 5, 10, radial(RED.light, RED.dark), **edge), rotate=-8)


def fan():
    leaf = path("M0 0L-9-60Q0-63 9-60Z", linear(JADE.light, JADE.base), stroke=JADE.edge, stroke_width=1) + line("M0 6V-24", GOLD.base, 3)
    leaves = "".join(at(0, 0, leaf, rotate=turn) for turn in range(-48, 49, 16))
    return at(50, 74, shadow(leaves) + circle(0, 0, 4, RED.base) + icon("share", 0, -41, 28, CREAM))


for name, emblem, label in (("shop", treasure, "商城"), ("records", trophy, "战绩"), ("messages", letter, "消息"), ("share", fan, "分享")):
    button_pictures(f"hall/{name}", 180, 92, halo(50, 46, 46, opacity=0.5) + emblem() + brush(138, 58, label, 34, outline=RED.edge))


def red_packet():
    packet = rect(-30, -40, 60, 80, linear(RED.light, RED.base, RED.dark), 8, stroke=GOLD.base, stroke_width=2)
    packet += line("M-29-20Q0 2 29-20", GOLD.base, 2) + coin(0, -8, 26)
    return halo(50, 50, 50) + at(50, 50, shadow(packet), rotate=10) + caption(50, 100, "邀请码", 23, GOLD.light, RED.edge)


button_pictures("hall/invitation", 100, 118, red_packet())
