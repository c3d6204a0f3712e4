"""Dialog panels and what lies on them. Each fills a box whose corner is the origin."""

from .lettering import brush
from .ornaments import GOLD_RIM, cloud, corners, fret, waves
from .palette import BLACK, GOLD, NIGHT, PAPER, RED, WHITE, WOOD
from .svg import at, blur, clip, linear, path, radial, rect, shadow, text_width

PLAQUE_HEIGHT = 72


def plaque(w, h, title="", material=RED):
    """A lacquer title board between two gold clouds."""
    def board(inset):
        left, right, top, bottom, n = h * 0.62 + inset, w - h * 0.62 - inset, 3 + inset, h - 8 - inset, h * 0.2
        mid = (top + bottom) / 2
        return (f"M{left + n} {top}H{right - n}q0 {n * 0.7} {n * 0.6} {n * 0.8}Q{right + n * 0.6} {mid} "
                f"{right - n * 0.4} {bottom - n * 0.8}q{-n * 0.6} {n * 0.1} {-n * 0.6} {n * 0.8}H{left + n}"
                f"q0 {-n * 0.7} {-n * 0.6} {-n * 0.8}Q{left - n * 0.6} {mid} {left + n * 0.4} {top + n * 0.8}"
                f"q{n * 0.6} {-n * 0.1} {n * 0.6} {-n * 0.8}Z")

    body = cloud(h * 0.52, h * 0.52, h * 0.92, flip=True) + cloud(w - h * 0.52, h * 0.52, h * 0.92)
    body += path(board(0), GOLD_RIM, stroke=GOLD.edge, stroke_width=1.2)
    body += path(board(4), linear(material.light, (0.35, material.base), material.dark), stroke=material.edge)
    body += clip(path(board(4), BLACK), waves(0, 0, w, h, GOLD.light, 0.13, h / 3))
    size = min(h * 0.54, (w - h * 1.8) / max(text_width(title, 1), 1))
    return shadow(body, 2, 1.5) + (brush(w / 2, h / 2 - 3, title, size, outline=material.edge) if title else "")


def panel(w, h, title=None, material=RED):
    """A paper dialog in a lacquer frame. Content starts 36 from the edges, and 88 from the top under a title."""
    top = 6 if title is None else 30
    x, y, fw, fh = 8, top, w - 16, h - top - 12
    paper = (x + 14, y + 14, fw - 28, fh - 28)
    body = (
        blur(rect(x, y + 5, fw, fh, BLACK, 22, opacity=0.55), 3)
        + rect(x, y, fw, fh, GOLD_RIM, 22, stroke=GOLD.edge, stroke_width=1.5)
        + rect(x + 3, y + 3, fw - 6, fh - 6, linear(material.base, material.dark), 19, stroke=material.edge)
        + rect(x + 5, y + 5, fw - 10, fh - 10, r=17, stroke=material.light, stroke_opacity=0.5)
        + rect(*paper, radial(PAPER.light, (0.6, PAPER.base), PAPER.dark, r=0.8), 10, stroke=GOLD.base, stroke_width=2.5)
        + corners(x + 22, y + 22, fw - 44, fh - 44, 22, PAPER.edge, 0.7)
    )
    if title is None:
        return body
    clouds = cloud(x + 96, y + fh - 44, 170, PAPER.dark, PAPER.edge, opacity=0.28)
    clouds += cloud(x + fw - 96, y + fh - 44, 170, PAPER.dark, PAPER.edge, True, 0.28)
    width = min(w - 120, max(340, text_width(title, 39) + 190))
    return body + clip(rect(*paper, BLACK, 10), clouds) + at((w - width) / 2, 0, plaque(width, PLAQUE_HEIGHT, title, material))


def well(w, h, material=PAPER, r=12):
    """A sunken area for a list, a field or a group of options."""
    shape = (1, 1, w - 2, h - 3)
    lip = blur(rect(0, 1, w, h + 4, r=r, stroke=material.edge, stroke_width=5, opacity=0.6), 2)
    return (rect(1, 2, w - 2, h - 2, material.light, r) + rect(*shape, material.dark, r) + clip(rect(*shape, BLACK, r), lip)
            + rect(*shape, r=r, stroke=material.edge, stroke_opacity=0.7))


def list_row(w, h, chosen=False, r=12):
    """A raised card: one row of a list."""
    paint = linear(GOLD.light, "#fbdc8c") if chosen else linear(WHITE, (0.15, PAPER.light), PAPER.base)
    return (rect(2, 4, w - 4, h - 5, WOOD.dark, r, opacity=0.3)
            + rect(2, 1, w - 4, h - 5, paint, r, stroke=GOLD.dark if chosen else PAPER.edge, stroke_width=1.5))


def glass(w, h, r=12, opacity=0.72, material=NIGHT):
    """A dark see-through plate with a thin gold edge, for light text over felt or a backdrop."""
    return (rect(1, 1, w - 2, h - 2, linear(material.dark, material.edge), r, opacity=opacity)
            + rect(1, 1, w - 2, h - 2, r=r, stroke=GOLD.base, stroke_width=1.2, stroke_opacity=0.7))


def ribbon(w, h, label="", material=RED):
    """A swallow-tailed banner."""
    tail = path(f"M1 {h * 0.24}H{h}V{h - 2}H1L{h * 0.3} {h * 0.6}Z", material.dark, stroke=GOLD.dark, stroke_width=1.2)
    band = rect(h * 0.55, 1, w - h * 1.1, h * 0.8, linear(material.light, (0.3, material.base), material.dark), 3,
                stroke=GOLD.base, stroke_width=1.5)
    words = brush(w / 2, h * 0.41, label, h * 0.54, outline=material.edge) if label else ""
    return tail + at(w, 0, tail, (-1, 1)) + band + words


def bar(w, h, material=WOOD):
    """A strip across the top or bottom of a screen, edged in gold."""
    return (rect(0, 0, w, h, linear(material.base, material.dark, material.edge)) + fret(0, h - 17, w, 10, GOLD.base, 0.3)
            + rect(0, 0, w, 2, GOLD.dark) + rect(0, h - 4, w, 4, GOLD_RIM))


def divider(w, colour=PAPER.edge):
    """A rule 2 high that fades at both ends."""
    return rect(0, 0, w, 2, linear((0, colour, 0), (0.2, colour, 0.9), (0.8, colour, 0.9), (1, colour, 0), to=(1, 0)))


def dark_panel(w, h, title=None, material=NIGHT):
    """A `panel` lined with dark brocade in place of paper, for light text."""
    top = 0 if title is None else 24
    lining = (22, top + 20, w - 44, h - top - 46)
    body = (
        at(0, top, panel(w, h - top))
        + rect(*lining, radial(material.base, (0.7, material.dark), material.edge, centre=(0.5, 0.3), r=0.9), 10,
               stroke=GOLD.base, stroke_width=2.5)
        + waves(*lining, GOLD.base, 0.05, r=10)
        + corners(30, top + 28, w - 60, h - top - 62, 22, GOLD.base, 0.55)
    )
    if title is None:
        return body
    width = min(w - 120, max(340, text_width(title, 39) + 190))
    return body + at((w - width) / 2, 0, plaque(width, PLAQUE_HEIGHT, title))
