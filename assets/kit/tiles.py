"""A tile as decoration. The tiles that are played with are in pictures/tiles.py."""

from .faces import tile_face
from .palette import IVORY, JADE, WHITE
from .svg import at, linear, rect, shadow


def tile(x, y, w, kind=None, rotate=0):
    """A tile w wide and 1.45 × w high, centred on (x, y), showing the face `kind` (45 is 中, 46 發) or its back."""
    top, under = (IVORY, JADE) if kind else (JADE, IVORY)
    body = rect(-50, -60, 100, 133, linear(under.base, under.dark), 12, stroke=under.edge, stroke_width=1.2)
    body += rect(-50, -72, 100, 136, top.dark, 12, stroke=top.edge, stroke_width=1.2)
    body += rect(-48, -71, 96, 126, linear(top.light, top.base, to=(0.4, 1)), 11, stroke=WHITE, stroke_opacity=0.6)
    if kind:
        body += at(0, -8, tile_face(kind), 0.8)
    return at(x, y, shadow(body, 4, 3), w / 100, rotate)
