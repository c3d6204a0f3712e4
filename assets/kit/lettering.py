"""Outlined lettering for titles and captions."""

from .palette import BLACK, GOLD, WHITE
from .svg import BRUSH, SANS, linear, text

GOLD_LEAF = linear((0.2, "#fffdf0"), (0.5, "#ffe58c"), (0.85, "#f0a92e"))


def _outlined(x, y, string, size, fill, outline, width, font, anchor):
    def layer(dy, paint, stroke, stroke_width, **more):
        style = dict(stroke=stroke, stroke_width=stroke_width, stroke_linejoin="round")
        return text(x, y + dy, string, size, paint, font, anchor, **style, **more)

    drop = layer(size * 0.055, BLACK, BLACK, width, opacity=0.3)
    thickening = size * 0.022 if font == BRUSH else 0
    return drop + layer(0, outline, outline, width) + layer(0, fill, fill, thickening)


def brush(x, y, string, size, fill=GOLD_LEAF, outline=GOLD.edge, anchor="middle"):
    """Brush lettering in gold leaf, centred on (x, y): titles and big words."""
    return _outlined(x, y, string, size, fill, outline, size * 0.15, BRUSH, anchor)


def caption(x, y, string, size, fill=WHITE, outline=GOLD.edge, anchor="middle"):
    """Bold outlined print, centred on (x, y): small words that must be read over anything."""
    return _outlined(x, y, string, size, fill, outline, size * 0.16, SANS, anchor)
