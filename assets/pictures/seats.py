"""The table and the panels of its seats."""

from kit import *

PLATE = (98, 124)  # Holds an 87-point head centred 13 above its middle, and the score under that.
HEAD = 87

# The felt narrows towards the far side at about the slant of the side hands.
FAR_EDGE = 20
FAR_CORNER = 158
NEAR_CORNER = -104


def felt_outline(grow):
    """The playing surface, `grow` larger on every side; it runs off the bottom of the screen."""
    top, far, near = FAR_EDGE - grow, FAR_CORNER - grow * 0.7, NEAR_CORNER - grow * 1.1
    w, h = SCREEN_WIDTH, SCREEN_HEIGHT + 40
    return (f"M{near} {h}L{far - 11} {top + 30}Q{far} {top} {far + 34} {top}H{w - far - 34}"
            f"Q{w - far} {top} {w - far + 11} {top + 30}L{w - near} {h}Z")


def rim():
    """Rosewood, shaded as a rounded moulding and grained along its length."""
    body = blur(path(felt_outline(56), BLACK, opacity=0.7), 9)
    for grow, colour in ((46, WOOD.edge), (43, WOOD.dark), (37, WOOD.base), (9, WOOD.dark)):
        body += path(felt_outline(grow), colour)
    body += blur(line(felt_outline(22), WOOD.light, 11, opacity=0.85), 3)
    for grow in (11, 14.5, 19, 25, 28, 33, 38):
        body += path(felt_outline(grow), stroke=WOOD.edge, stroke_width=0.8, opacity=0.28,
                     stroke_dasharray=f"{grow * 9} {grow * 2} {260 - grow * 4} 30")
    return body + line(felt_outline(23), "#f3c48c", 1.2, opacity=0.4) + path(felt_outline(2.5), GOLD.dark, stroke=GOLD.edge)


def medallion():
    """The rings and clouds woven into the middle of the cloth."""
    body = "".join(circle(0, 0, r, stroke=FELT.edge, stroke_width=width) for r, width in ((232, 4), (222, 1.5), (158, 1.5)))
    body += "".join(at(0, 0, cloud(0, -190, 92, "none", FELT.edge), rotate=36 * i) for i in range(10))
    return at(SCREEN_WIDTH / 2, 360, body, (1, 0.72), opacity=0.17)


def table():
    w, h = SCREEN_WIDTH, SCREEN_HEIGHT
    floor = rect(0, 0, w, h, linear("#2a0f0c", "#4a1712")) + waves(0, 0, w, h, GOLD.base, 0.1, 40)
    cloth = felt(w, h) + medallion() + line(felt_outline(-14), GOLD.light, 1.2, opacity=0.16)
    cloth += blur(line(felt_outline(0), BLACK, 16, opacity=0.5), 6)
    return floor + rim() + clip(path(felt_outline(0), BLACK), cloth)


def plate():
    """Only a frame, since it lies over the head and the score. It is also stretched as a nine-slice."""
    w, h = PLATE
    return "".join(rect(3, 3, w - 6, h - 6, r=11, stroke=colour, stroke_width=width)
                   for colour, width in ((GOLD.edge, 5.5), (GOLD_RIM, 3.5)))


def backing():
    """Lies under a panel's head and score, so that they read the same over the rim as over the felt."""
    w, h = PLATE
    return rect(3, 3, w - 6, h - 6, NIGHT.edge, 11, opacity=0.85)


def empty_seat():
    w, h = PLATE
    body = rect(3, 3, w - 6, h - 6, linear(FELT.dark, FELT.edge), 11, opacity=0.6)
    body += icon("person", w / 2, 48, 68, FELT.base) + at(53, 50, round_button(36, "plus", GOLD))
    return body + caption(w / 2, 101, "邀请", 20, CREAM, FELT.edge) + plate()


def ready_mark():
    """Drawn in the top 26 of its box. Its middle stands 68 above the own seat's middle in the restart vote, where the
    plate reaches 60 up, and 110 below the seat across the table, whose name reaches 83 down: this clears both."""
    return shadow(icon("check", 14, 13, 22, "#b6f56a"), 1, 1, 0.7) + brush(52, 13, "准备", 23)


picture("youxichang/table.png", SCREEN_WIDTH, SCREEN_HEIGHT, table())
picture("youxichang/activitycenter_bg.jpg", SCREEN_WIDTH, SCREEN_HEIGHT, table())
picture("youxichang/ui_ysc_floor_1.png", *PLATE, plate())
picture("youxichang/seat_backing.png", *PLATE, backing())
picture("youxichang/ui_ysc_floor_4.png", *PLATE, empty_seat())
picture("youxichang/ui_ysc_floor_head_1.png", HEAD, HEAD, rect(0, 0, HEAD, HEAD, WHITE, 8))
picture("youxichang/ready_tip.png", 86, 44, ready_mark())
