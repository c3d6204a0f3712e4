"""The screens on the way to the hall: a night of lanterns on the river, under the game's name."""

from kit import *

SILHOUETTE = "#06222c"
LAMPLIGHT = "#ffc468"


def pavilion(x, y, size):
    """A lit two-roofed pavilion on a rock, standing at (x, y)."""

    def roof(top, half, rise):
        eaves = f"M{-half} {top - 16}Q{-half + 8} {top + 4} {-half + 34} {top + 3}H{half - 34}Q{half - 8} {top + 4} {half} {top - 16}"
        slopes = f"Q{half * 0.4} {top - 6} 0 {top - rise}Q{-half * 0.4} {top - 6} {-half} {top - 16}Z"
        return path(eaves + slopes, linear("#14485a", SILHOUETTE)) + line(eaves, GOLD.dark, 1.6)

    body = halo(0, -44, 130, "#ff9a4a", 0.5) + rect(-52, -80, 104, 80, linear(LAMPLIGHT, "#e0702a"), opacity=0.85)
    body += rect(-32, -124, 64, 26, LAMPLIGHT, opacity=0.8) + fret(-32, -121, 64, 12, RED.edge)
    body += "".join(rect(left, -80, 7, 80, RED.edge) for left in (-56, -22, 15, 49))
    body += fret(-52, -76, 104, 10, RED.edge) + fret(-66, -18, 132, 16, RED.edge) + line("M-68-20H68", RED.edge, 3)
    body += roof(-82, 98, 44) + roof(-126, 70, 56) + circle(0, -184, 5, GOLD.base)
    rock = "M-190 120L-190 14Q-130-8-76 0H78Q106 6 112 30Q150 38 160 70Q200 84 214 120Z"
    return at(x, y, body + path(rock, linear("#0c3a44", (0.5, SILHOUETTE), (1, SILHOUETTE, 0))), size)


def lotus(x, y, size, candle=False):
    """A flower afloat; with a candle it is a river lantern."""
    petal = path("M0 0C-20-14-16-40 0-56C16-40 20-14 0 0Z", linear("#f2788c", "#ffe9e4"), stroke="#c8476a", stroke_width=1)
    back = "".join(at(0, 0, petal, 0.95, turn) for turn in (-26, 26, 0))
    front = "".join(at(0, 2, petal, 0.85, turn) for turn in (-82, 82, -54, 54))
    light = halo(0, -22, 120, "#ffb257", 0.6) + blur(ellipse(0, 34, 22, 34, LAMPLIGHT, opacity=0.35), 7) if candle else ""
    flame = halo(0, -26, 34, "#fff6c8", 1) + path("M0-44C9-30 9-16 0-14C-9-16-9-30 0-44Z", "#fffdf0") if candle else ""
    return at(x, y, light + ellipse(0, 6, 62, 9, stroke="#cfeedd", opacity=0.25) + back + flame + front, size)


def lily_pad(x, y, r):
    veins = "".join(at(0, 0, line("M0 0H88", "#7cc79a", 1.6), rotate=turn, opacity=0.45) for turn in range(40, 360, 40))
    leaf = path("M0 0L98 20A100 100 0 1 1 99-12Z", radial("#3f9a6c", "#145a48"), stroke="#0a3a34", stroke_width=3)
    return at(x, y, leaf + veins, (r / 100, r / 330))


def river():
    body = landscape() + pavilion(150, 520, 0.95)
    body += "".join(lotus(*spot, candle=True) for spot in ((372, 620, 0.42), (262, 668, 0.62), (908, 614, 0.36), (1046, 566, 0.28)))
    body += "".join(lily_pad(*pad) for pad in ((1210, 610, 84), (1040, 676, 92), (1190, 690, 120), (60, 690, 110)))
    body += lotus(1150, 648, 1.05) + lotus(1246, 598, 0.6) + lotus(92, 684, 0.7)
    fan = zip((-3, 3, -2, 2, -1, 1, 0), (41, 19, 21, 47, 31, 46, 45))
    body += halo(640, 440, 300, GOLD.light, 0.4)
    body += "".join(tile(640 + 76 * i, 424 + 4.6 * i * i, 76, kind, 7 * i) for i, kind in fan)
    return body + cloud(356, 530, 140, flip=True) + cloud(924, 530, 140)


def title(edition):
    """The game's name with its bird, and the regional edition on a ribbon. 760 × 350."""
    name = dict(font=BRUSH, stroke=GOLD.light, stroke_width=30, stroke_linejoin="round")
    body = shadow(text(380, 190, "蓝雀麻将", 142, GOLD.light, **name), 8, 8, 0.55) + brush(380, 190, "蓝雀麻将", 142, outline=RED.edge)
    body += blue_bird(132, 78, 196) + "".join(sparkle(*spot) for spot in ((650, 136, 18), (330, 122, 11), (104, 238, 13)))
    return body + at(220, 280, ribbon(320, 56, edition))


def wechat_button(w, h):
    def bubble(x, y, r, side):
        shape = ellipse(0, 0, 20, 16.5, CREAM) + path("M-13 9L-16 21-3 15Z", CREAM)
        eyes = circle(-7, -3, 2.6, JADE.dark) + circle(7, -3, 2.6, JADE.dark)
        return at(x, y, ellipse(0, 0, 22, 18.5, JADE.dark) + shape + eyes, (side * r / 20, r / 20))

    label = brush(w / 2 + 38, h / 2 - 3, "微信登录", 50, linear(WHITE, "#ffedb5"), JADE.edge)
    return button(w, h, material=JADE, r=h / 2 - 4) + bubble(72, h / 2 - 9, 25, 1) + bubble(93, h / 2 + 6, 20, -1) + label


def spinner(d):
    dots = (at(0, 0, circle(0, -38, 4 + 0.6 * i, GOLD.base), rotate=40 * i, opacity=0.2 + 0.1 * i) for i in range(9))
    return at(d / 2, d / 2, "".join(dots), d / 100)


picture("login/river.png", SCREEN_WIDTH, SCREEN_HEIGHT, river())
for stem, edition in (("chaoshan", "潮汕麻将"), ("jieshi", "碣石麻将"), ("xunwu", "寻乌麻将")):
    picture(f"login/title_{stem}.png", 760, 350, title(edition))
button_pictures("login/wechat", 380, 108, wechat_button(380, 108))
button_pictures("login/guest", 300, 96, button(300, 96, "游客登录", GOLD, symbol="person", r=44))
picture("login/waiting.png", 400, 84, glass(400, 84, 42, 0.82))
picture("login/spinner.png", 56, 56, spinner(56))

picture("imges/loading/ui_jiazai_3.png", 640, 28, slider_track(640, 28))
picture("imges/loading/ui_jiazai_4.png", 640, 28, slider_track(640, 28, GOLD))
picture("imges/loading/ui_jiazai_5.png", 300, 64, brush(150, 32, "正在加载…", 44))
