"""The game's blue bird and other small objects, each centred on (x, y)."""

from .lettering import brush
from .ornaments import GOLD_RIM, corners, sparkle
from .palette import BLUE, GOLD, RED, WHITE
from .svg import at, circle, ellipse, line, linear, path, rect, shadow


def blue_bird(x, y, size):
    """The emblem: a long-tailed blue bird that faces right, about `size` across. Its feet are 0.2 × size below y."""
    edge = dict(stroke=BLUE.edge, stroke_width=1.6, stroke_linejoin="round")
    body = ""
    for turn, length in ((-16, 0.78), (12, 0.86), (-2, 1)):
        plume = path("M0-6C-30 2-66 14-104 52C-92 66-58 48 4 10Z", linear(BLUE.light, BLUE.base, BLUE.dark, to=(1, 0)), **edge)
        plume += line("M-4 4Q-50 20-84 46", BLUE.light, 1.2) + path("M-104 52C-99 58-90 56-80 52Q-82 42-88 37Z", WHITE, **edge)
        body += at(-12, 12, plume, length, turn)
    body += line("M18 26L16 42M10 43H24M32 22L32 42M26 43H40", "#d9662b", 3)
    body += "".join(at(48, -56, path("M0 0C-6-12-16-18-28-16C-22-6-12 2 0 4Z", BLUE.base, **edge), k, turn)
                    for turn, k in ((38, 0.75), (12, 0.95), (-16, 0.8)))
    trunk = "M-24 14C-6-4 14-14 26-34C30-66 74-68 78-40C80-28 74-22 72-10C68 22 30 40-2 28Z"
    body += path(trunk, linear(BLUE.light, (0.35, BLUE.base), BLUE.dark), **edge)
    body += path("M76-32C74-22 72-18 71-10C67 20 32 38 2 28C30 20 46 4 50-16C52-28 64-34 76-32Z", linear(WHITE, "#ffe7bd"))
    for turn, length, colour in ((-14, 0.85, BLUE.dark), (-2, 1, BLUE.dark), (10, 0.9, BLUE.base)):
        body += at(36, -16, path("M0 0C-20-4-50 14-68 30C-40 34-6 26 4 10Z", colour, **edge), length, turn)
    body += path("M38-22C20-26 0-10-6 4Q2 7 7 3Q8 12 18 9Q24 16 32 8C46 2 48-16 38-22Z", linear(BLUE.light, BLUE.base), **edge)
    body += path("M75-48L96-40 76-34Z", linear(GOLD.base, "#e0702a"), **edge)
    body += circle(62, -44, 6.2, WHITE) + circle(63, -44, 4.4, BLUE.edge) + circle(64.5, -45.6, 1.5, WHITE)
    body += ellipse(58, -31, 5.5, 3.5, RED.light, opacity=0.55)
    return at(x, y, body, size / 210)


def room_card(x, y, w, rotate=-10):
    """The room card, about w wide."""
    card = rect(-48, -32, 96, 64, GOLD_RIM, 9, stroke=GOLD.edge, stroke_width=2)
    card += rect(-43, -27, 86, 54, linear(RED.light, (0.4, RED.base), RED.dark), 5, stroke=RED.edge)
    card += corners(-40, -24, 80, 48, 10, GOLD.base) + brush(0, 0, "房卡", 33, outline=RED.edge) + sparkle(40, -28, 10)
    return at(x, y, shadow(card, 2, 1.5), w / 106, rotate)


def coin(x, y, d):
    """A gold coin with a square hole."""
    body = circle(0, 3, 46, GOLD.edge) + circle(0, 0, 46, GOLD_RIM, stroke=GOLD.edge, stroke_width=3)
    body += circle(0, 0, 35, linear(GOLD.dark, GOLD.base, GOLD.light), stroke=GOLD.dark, stroke_width=2)
    return at(x, y, body + rect(-13, -13, 26, 26, GOLD.edge, 2, stroke=GOLD.light, stroke_width=3), d / 100)


def seal(x, y, d, character, material=RED):
    """A square badge with one character: dealer, owner and the like."""
    body = rect(-46, -46, 92, 92, GOLD_RIM, 24, stroke=GOLD.edge, stroke_width=3)
    body += rect(-39, -39, 78, 78, linear(material.light, (0.4, material.base), material.dark), 18, stroke=material.edge)
    return at(x, y, body + brush(0, 0, character, 64, outline=material.edge), d / 100)
