"""The start picture: dawn over the river. Its bottom strip is pale, for the black health notice."""

from kit import *

MIST = "#fdf3dc"
BARK = "#4a2a1c"


def blossom(x, y, r):
    petal = circle(0, -0.58 * r, 0.48 * r, radial("#fff0f0", "#f2788c", centre=(0.5, 0.9), r=0.9), stroke="#d9506a",
                   stroke_width=0.5)
    return "".join(at(x, y, petal, rotate=72 * i + x) for i in range(5)) + circle(x, y, r * 0.2, GOLD.base)


def plum_branch():
    """Grows in from the left edge; the bird perches on it."""
    body = path("M-10 470C70 462 110 410 190 392S330 372 440 338C340 384 270 388 196 410S80 496-10 506Z", BARK)
    body += line("M70 462Q84 380 50 318M72 390Q110 350 118 300M310 378Q350 410 410 408M150 424Q200 470 268 474", BARK, 5)
    flowers = ((50, 316, 19), (76, 372, 14), (118, 298, 17), (104, 340, 11), (30, 476, 20), (436, 338, 14), (384, 358, 18),
               (408, 408, 16), (352, 402, 12), (266, 474, 17), (206, 460, 20), (160, 436, 12), (330, 520, 8), (440, 470, 7))
    return body + "".join(blossom(*flower) for flower in flowers)


def scenery():
    w, h = SCREEN_WIDTH, SCREEN_HEIGHT
    body = rect(0, 0, w, h, linear("#3d93ad", (0.3, "#9fd3cf"), (0.58, "#ffe9bd"), MIST))
    body += halo(770, 250, 520, "#fff6d0", 0.95)
    body += circle(770, 250, 186, linear("#fff8d8", "#ffcf6b")) + waves(584, 64, 372, 372, GOLD.dark, 0.16, 46.5, 186)
    body += circle(770, 250, 186, stroke=GOLD_RIM, stroke_width=5) + circle(770, 250, 197, stroke=WHITE, stroke_width=1.5)
    body += mountains(500, 300, "#69aeb0", "#f3ecc9", 1) + mountains(570, 260, "#35898c", "#dbe8cb", 2)
    body += mountains(640, 200, "#17666a", "#c5dfc6", 5) + rect(0, 540, w, 180, linear((0, MIST, 0), (0.55, MIST), (1, MIST)))
    body += waves(0, 640, w, 80, GOLD.dark, 0.08, 40) + fret(0, 702, w, 12, GOLD.dark, 0.55)
    for x, y, size in ((1120, 120, 210), (190, 96, 170), (1130, 400, 170), (560, 132, 130)):
        body += cloud(x, y, size, linear(WHITE, "#ffe9c4"), "#dba65e", x < 700, 0.92)
    return body


def start_picture():
    title = shadow(text(770, 250, "蓝雀麻将", 156, GOLD.light, BRUSH, stroke=GOLD.light, stroke_width=33,
                        stroke_linejoin="round"), 8, 8, 0.4) + brush(770, 250, "蓝雀麻将", 156, outline=RED.edge)
    fan = "".join(tile(770 + 96 * i, 506 + 7 * i * i, 92, kind, 8 * i) for i, kind in zip((-2, 2, -1, 1, 0), (21, 19, 31, 46, 45)))
    sparkles = "".join(sparkle(*spot) for spot in ((486, 184, 20), (1066, 300, 16), (918, 178, 12)))
    return (scenery() + plum_branch() + blue_bird(250, 312, 330) + title + sparkles
            + at(580, 358, ribbon(380, 58, "好友相聚 · 随时开局")) + fan)


picture("welcome/start.png", SCREEN_WIDTH, SCREEN_HEIGHT, start_picture())
