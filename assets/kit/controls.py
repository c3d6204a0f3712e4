"""Buttons and the other things that a player touches. Each fills a box whose corner is the origin."""

from .icons import icon
from .lettering import brush
from .ornaments import GOLD_RIM, cloud
from .palette import BLACK, CREAM, GOLD, GREY, INK, JADE, PAPER, RED, WHITE, WOOD
from .registry import picture
from .svg import BRUSH, at, blur, circle, clip, ellipse, line, linear, radial, rect, shade, text, text_width

_GLOSS = linear((0, WHITE, 0.55), (1, WHITE, 0.06))


def in_state(w, h, body, state):
    """Any w × h drawing as it looks "normal", "pressed" or "disabled"."""
    if state == "pressed":
        return at(w * 0.02, h * 0.02 + 1, shade(body, 0.8), 0.96)
    if state == "disabled":
        return shade(body, 0.95, 0.05)
    return body


def _lacquer(w, h, material, r, chosen, decoration=""):
    """A glossy slab in a gold rim, leaving room for its shadow."""
    x, y, w, h = 3, 2, w - 6, h - 8
    rim = max(2, min(w, h, 80) * 0.055)
    inner = (x + rim, y + rim, w - 2 * rim, h - 2 * rim)
    under = rect(x - 1, y, w + 2, h + 3, GOLD.light, r) if chosen else rect(x, y + 4, w, h - 1, BLACK, r, opacity=0.45)
    paint = linear(material.light, (0.5, material.base), (0.9, material.dark), material.base)
    gloss = rect(x + rim + 2, y + rim + 1.5, w - 2 * rim - 4, (h - 2 * rim) * 0.46, _GLOSS, min(r - rim, h * 0.22))
    return (
        blur(under, 1.3)
        + rect(x, y + 2, w, h, GOLD.edge, r)
        + rect(x, y, w, h, GOLD.light if chosen else GOLD_RIM, r, stroke=GOLD.edge, stroke_width=1)
        + rect(*inner, paint, r - rim, stroke=material.edge, stroke_width=1, stroke_opacity=0.7)
        + clip(rect(*inner, BLACK, r - rim), decoration + gloss)
    )


def button(w, h, label="", material=RED, state="normal", symbol=None, size=None, r=None):
    """A lacquer button with a brush label, an icon before it, or both. `state` may also be "chosen"."""
    middle = (h - 4) / 2
    size = size or min(h * 0.48, (w - h * 0.5) / max(text_width(label, 1) + (1.15 if symbol else 0), 1))
    clouds = ""
    if label and w > 2 * h:
        clouds = "".join(cloud(x, h * 0.7, h * 0.9, material.light, material.dark, x > w / 2, 0.35)
                         for x in (h * 0.42, w - h * 0.42))
    body = _lacquer(w, h, material, min(h * 0.36, 26) if r is None else r, state == "chosen", clouds)
    lead = size * 1.15 if symbol and label else 0
    if symbol:
        x = (w - text_width(label, size) - lead + size) / 2 if label else w / 2
        body += _embossed_icon(symbol, x, middle, size * (0.95 if label else 1.15), material)
    if label:
        fill, outline = (GOLD.edge, GOLD.light) if material == GOLD else (linear(WHITE, "#ffedb5"), material.edge)
        body += brush((w + lead) / 2, middle, label, size, fill, outline)
    return in_state(w, h, body, state)


def _embossed_icon(name, x, y, size, material):
    ink, under = (GOLD.edge, GOLD.light) if material == GOLD else (CREAM, material.edge)
    return icon(name, x, y + size * 0.05, size * 1.04, under) + icon(name, x, y, size, ink)


def round_button(d, symbol=None, material=RED, state="normal", label=""):
    """A round button d across, with an icon or a character or two."""
    x, y, r = d / 2, d / 2 - 1.5, d / 2 - 3.5
    inner = r * 0.87
    chosen = state == "chosen"
    body = (
        blur(circle(x, y + 1.5, r + 1, GOLD.light) if chosen else circle(x, y + 3, r, BLACK, opacity=0.45), 1.2)
        + circle(x, y + 1.5, r, GOLD.edge)
        + circle(x, y, r, GOLD.light if chosen else GOLD_RIM, stroke=GOLD.edge, stroke_width=1)
        + circle(x, y, inner, radial(material.light, material.base, material.dark, centre=(0.5, 0.25), r=0.8),
                 stroke=material.edge, stroke_width=1, stroke_opacity=0.7)
        + ellipse(x, y - inner * 0.5, inner * 0.68, inner * 0.43, _GLOSS, opacity=0.75)
    )
    if symbol:
        body += _embossed_icon(symbol, x, y, inner * 1.2, material)
    if label:
        body += brush(x, y, label, inner * min(1.3, 1.6 / text_width(label, 1)), outline=material.edge)
    return in_state(d, d, body, state)


def button_pictures(stem, w, h, body, disabled=False):
    """Registers any drawing as `stem`.png and `stem`_pressed.png, and on request `stem`_disabled.png."""
    picture(f"{stem}.png", w, h, body)
    for state in ("pressed", "disabled") if disabled else ("pressed",):
        picture(f"{stem}_{state}.png", w, h, in_state(w, h, body, state))


def tab(w, h, label, chosen=False, size=None):
    """One of a row or column of pages: red lacquer when chosen, paper otherwise."""
    size = size or min(h * 0.44, (w - 28) / max(text_width(label, 1), 1))
    if chosen:
        return button(w, h, label, RED, size=size, r=12)
    return (
        rect(3, 4, w - 6, h - 8, PAPER.edge, 12)
        + rect(3, 2, w - 6, h - 8, linear(PAPER.light, PAPER.dark), 12, stroke=PAPER.edge, stroke_width=1.5)
        + rect(7, 6, w - 14, h - 16, r=8, stroke=WHITE, stroke_opacity=0.7)
        + text(w / 2, h / 2 - 2, label, size, INK, BRUSH, stroke=INK, stroke_width=size * 0.015)
    )


def _socket(d, r):
    return rect(2, 2, d - 4, d - 4, GOLD_RIM, r, stroke=GOLD.edge, stroke_width=1) + rect(
        5, 5, d - 10, d - 10, linear(PAPER.edge, (0.3, PAPER.base), PAPER.light), r - 3, stroke=GOLD.edge,
        stroke_opacity=0.6)


def radio(d, chosen=False, state="normal"):
    bead = circle(d / 2, d / 2, d * 0.27, radial(RED.light, RED.base, RED.dark, centre=(0.4, 0.3), r=0.7), stroke=RED.edge)
    bead += ellipse(d * 0.46, d * 0.38, d * 0.12, d * 0.07, WHITE, opacity=0.7)
    return in_state(d, d, _socket(d, d / 2 - 2) + (bead if chosen else ""), state)


def check_box(d, chosen=False, state="normal"):
    tick = "".join(line("M26 49L44 69 82 22", colour, width) for colour, width in ((WHITE, 22), (JADE.dark, 16), (JADE.base, 10)))
    return in_state(d, d, _socket(d, d * 0.2) + (at(0, 0, tick, d / 100) if chosen else ""), state)


def switch(w, h, on):
    """An on/off switch."""
    words = text(w * (0.32 if on else 0.68), h / 2, "开" if on else "关", h * 0.46, CREAM)
    return slider_track(w, h, JADE if on else GREY) + words + at(w - h if on else 0, 1, slider_thumb(h))


def slider_track(w, h, material=None):
    """The groove of a slider or progress bar; with a material, its filled part."""
    paint = linear(material.light, material.base, material.dark) if material else linear(WOOD.edge, WOOD.base)
    return rect(1, 1, w - 2, h - 2, GOLD_RIM, h / 2, stroke=GOLD.edge, stroke_width=1) + rect(3, 3, w - 6, h - 6, paint, h / 2 - 3)


def slider_thumb(d):
    return round_button(d, material=GOLD) + circle(d / 2, d / 2 - 1.5, d * 0.14, radial(RED.light, RED.dark), stroke=GOLD.edge)
