"""Pictograms. Each is drawn in a box from -50 to 50, in the current colour."""

from .palette import CREAM
from .svg import at, circle, line, path, rect, text

_C = "currentColor"


def _stroke(d, width=10):
    return line(d, _C, width)


def _solid(d):
    return path(d, _C, stroke=_C, stroke_width=6, stroke_linejoin="round", fill_rule="evenodd")


def _ring(x, y, r, width=9):
    return circle(x, y, r, stroke=_C, stroke_width=width)


def _mirrored(body):
    return at(0, 0, body, (-1, 1))


_SPEAKER = _solid("M-42-13H-26L-4-33V33L-26 13H-42Z")
_FORWARD = _solid("M-36-28L0 0-36 28ZM4-28L40 0 4 28Z")
_STEP = _solid("M-28-30L14 0-28 30ZM24-30H30V30H24Z")
_CHEVRON = _stroke("M-14-34L20 0-14 34", 14)

ICONS = {
    "close": _stroke("M-28-28L28 28M28-28L-28 28", 16),
    "check": _stroke("M-34 2L-10 27 36-27", 16),
    "plus": _stroke("M-33 0H33M0-33V33", 16),
    "minus": _stroke("M-33 0H33", 16),
    "back": _solid("M-42-10L-10-38V-21C28-21 44 4 38 36C30 10 14 2-10 2V18Z"),
    "right": _CHEVRON,
    "left": _mirrored(_CHEVRON),
    "up": at(0, 0, _CHEVRON, rotate=-90),
    "down": at(0, 0, _CHEVRON, rotate=90),
    "menu": _stroke("M-34-26H34M-34 0H34M-34 26H34", 12),
    "gear": _ring(0, 0, 24, 19) + "".join(at(0, 0, rect(-9, -45, 18, 18, _C, 4), rotate=45 * i) for i in range(8)),
    "chat": path("M0-38C60-38 60 28 0 28Q-6 28-10 27L-32 42-28 21C-56 4-50-38 0-38Z"
                 + "".join(f"M{x}-5a6 6 0 1 0 12 0a6 6 0 1 0-12 0" for x in (-27, -6, 15)), _C, fill_rule="evenodd"),
    "microphone": rect(-15, -46, 30, 58, _C, 15) + _stroke("M-28-6C-28 36 28 36 28-6M0 27V42M-16 43H16", 8),
    "share": _stroke("M24-28L-26 0 24 28", 8) + "".join(circle(x, y, 15, _C) for x, y in ((24, -28), (-26, 0), (24, 28))),
    "help": _stroke("M-22-20C-22-48 24-48 24-20C24-2 0-4 0 14", 14) + circle(0, 37, 9, _C),
    "info": _stroke("M0-8V36", 16) + circle(0, -33, 10, _C),
    "record": rect(-32, -40, 64, 80, r=8, stroke=_C, stroke_width=8) + _stroke("M-15-18H15M-15 0H15M-15 18H4", 8),
    "book": _solid("M-6-26Q-22-38-42-32V28Q-22 22-6 34ZM6-26Q22-38 42-32V28Q22 22 6 34Z"),
    "shop": _stroke("M-44-34H-32L-20 18H30", 8) + _solid("M-27-22H40L32 4H-21Z") + circle(-14, 35, 8, _C) + circle(24, 35, 8, _C),
    "mail": rect(-40, -29, 80, 58, r=7, stroke=_C, stroke_width=8) + _stroke("M-37-24L0 7 37-24", 8),
    "pen": _solid("M-36 36L-31 14-14 31ZM-23 5L12-30 30-12-5 23ZM20-38L25-43 43-25 38-20Z"),
    "play": _solid("M-20-33L34 0-20 33Z"),
    "pause": _solid("M-25-30H-11V30H-25ZM11-30H25V30H11Z"),
    "stop": _solid("M-26-26H26V26H-26Z"),
    "step": _STEP,
    "step_back": _mirrored(_STEP),
    "forward": _FORWARD,
    "rewind": _mirrored(_FORWARD),
    "refresh": _stroke("M31 16A35 35 0 1 1 24-25", 12) + _solid("M40-38V-8H10Z"),
    "exit": _stroke("M4-38H-34V38H4M-8 0H38M22-18L40 0 22 18"),
    "power": _stroke("M-21-26A35 35 0 1 0 21-26M0-42V-2", 11),
    "home": _solid("M0-38L42 0H30V36H11V10H-11V36H-30V0H-42Z"),
    "person": circle(0, -20, 20, _C) + _solid("M-34 38C-34-2 34-2 34 38Z"),
    "people": circle(-15, -18, 17, _C) + circle(25, -12, 13, _C) + _solid("M-43 34C-43-3 13-3 13 34ZM23 34Q23 18 17 10C34 4 45 16 45 34Z"),
    "speaker": _SPEAKER + _stroke("M12-15Q23 0 12 15M27-30Q50 0 27 30", 8),
    "mute": _SPEAKER + _stroke("M15-14L42 14M42-14L15 14", 8),
    "music": _stroke("M-14 26V-28L32-38V16M-14-14L32-24", 9) + circle(-25, 27, 15, _C) + circle(21, 17, 15, _C),
    "smile": _ring(0, 0, 39, 8) + circle(-14, -11, 6, _C) + circle(14, -11, 6, _C) + _stroke("M-18 10Q0 32 18 10", 7),
    "keyboard": rect(-44, -29, 88, 58, r=8, stroke=_C, stroke_width=7)
    + _stroke("M-26-12h1M-9-12h1M8-12h1M25-12h1M-18 1h1M0 1h1M17 1h1M-18 15H18", 8),
    "erase": _stroke("M-44 0L-20-29H42V29H-20ZM-3-12L21 12M21-12L-3 12", 8),
    "copy": _stroke("M-16-18H34V40H-16ZM-34 22V-38H16", 9),
    "clock": _ring(0, 0, 39) + _stroke("M0-22V2L17 12", 9),
    "search": _ring(-8, -8, 27, 10) + _stroke("M13 13L37 37", 14),
    "trophy": _solid("M-22-38H22V-10C22 18-22 18-22-10ZM-20 40L-12 30H12L20 40Z")
    + _stroke("M0 10V30M-22-28H-39Q-40-4-20-2M22-28H39Q40-4 20-2", 7),
    "crown": _solid("M-34 28L-42-22-18-2 0-34 18-2 42-22 34 28Z"),
    "star": _solid("M0-40L12-13 41-10 19 9 25 38 0 23-25 38-19 9-41-10-12-13Z"),
    "yuan": text(0, 0, "¥", 100, _C),
}


def icon(name, x, y, size, colour=CREAM):
    """The pictogram `name` of ICONS, `size` across and centred on (x, y)."""
    return at(x, y, ICONS[name], size / 100, color=colour)
