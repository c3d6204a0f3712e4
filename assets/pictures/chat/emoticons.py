"""The sixteen emoticons. Each is drawn in a box of 100 whose middle is the origin."""

from kit import *

SIZE = 94
FEATURE = "#5a2408"
TONGUE = "#ff6f7d"
WATER = linear("#d8f4ff", "#3fa9f0")
YELLOW = Material("#fff7b0", "#ffd23c", "#f29a12", "#a85a08")
FLUSHED = Material("#ffc978", "#ff7a3c", "#d42c1c", "#7c140c")


def head(skin=YELLOW):
    paint = radial(skin.light, (0.45, skin.base), (1, skin.dark), centre=(0.42, 0.3), r=0.75)
    return (shadow(circle(0, 1, 42, paint, stroke=skin.edge, stroke_width=1.6), 2, 1.5)
            + blur(at(-11, -28, ellipse(0, 0, 18, 7, WHITE, opacity=0.65), rotate=-18), 1.5))


def both(left):
    """A feature of the left half, and its mirror image."""
    return left + at(0, 0, left, (-1, 1))


def stroke(d, width=3.6):
    return line(d, FEATURE, width)


def bead_eye(x, y=-6):
    return ellipse(x, y, 5, 7.5, FEATURE) + circle(x - 1.5, y - 3, 2, WHITE)


def wide_eye(x, y, r, look=(0, 0), pupil=4.5):
    px, py = x + look[0], y + look[1]
    return (ellipse(x, y, r, r * 1.12, WHITE, stroke=FEATURE, stroke_width=1.6) + circle(px, py, pupil, FEATURE)
            + circle(px - pupil / 3, py - pupil / 3, pupil / 3, WHITE))


def cheeks(opacity=0.5, y=9):
    return blur(both(ellipse(-27, y, 9, 6, "#ff5a4a", opacity=opacity)), 2)


def mouth(d, teeth_to=None, tongue_at=None):
    """An open mouth of that outline, with upper teeth down to one height and a tongue at another."""
    inside = ellipse(0, tongue_at, 13, 9, TONGUE) if tongue_at else ""
    inside += rect(-30, -10, 60, teeth_to + 10, WHITE) if teeth_to else ""
    return path(d, "#701512") + clip(path(d, BLACK), inside) + stroke(d, 2.2)


def drop(x, y, size, rotate=0):
    shape = path("M0-10C3-4 7 0 7 4A7 7 0 0 1-7 4C-7 0-3-4 0-10Z", WATER, stroke=BLUE.dark, stroke_width=0.8)
    return at(x, y, shape + ellipse(-2.5, 3, 1.5, 2.8, WHITE, opacity=0.9), size / 20, rotate)


def heart(x, y, size, rotate=0):
    shape = path("M0 10C-17-1-9-15 0-6C9-15 17-1 0 10Z", linear("#ff7a8a", "#e0142f"), stroke=RED.dark, stroke_width=0.9)
    return at(x, y, shape + at(-5, -4.5, ellipse(0, 0, 2.6, 1.5, WHITE, opacity=0.8), rotate=-35), size / 20, rotate)


def hand(x, y, rotate=0, scale=1):
    """A fist with the thumb up."""
    outline = "M-11-2C-7-6-5-10-5-17C-1-21 4-16 2-6H11Q16-4 13 0Q16 3 12 5Q14 9 10 10Q11 15 6 15H-6Q-13 12-11-2Z"
    fist = path(outline, linear(YELLOW.light, YELLOW.base), stroke=YELLOW.edge, stroke_width=1.6, stroke_linejoin="round")
    return at(x, y, shadow(fist, 1, 1) + line("M13 0H5M12 5H4M10 10H4", YELLOW.edge, 1.2), scale, rotate)


SMILING_EYE = stroke("M-24-4Q-16-17-8-4", 4)
SQUEEZED_EYE = stroke("M-24-15L-10-8-24-2", 4)
WORRIED_BROW = stroke("M-28-17Q-17-18-10-26", 3)
GRIN = mouth("M-25 7Q0 12 25 7C24 40-24 40-25 7Z", 16, 33)
SPIRAL = "M0 0a2 2 0 0 1 4 0a4.2 4.2 0 0 1-8.4 0a6.6 6.6 0 0 1 13.2 0a9 9 0 0 1-18 0"


def happy():
    return head() + cheeks() + both(SMILING_EYE) + GRIN


def tears_of_joy():
    face = head() + both(SQUEEZED_EYE + stroke("M-27-22Q-20-28-12-26", 2.6)) + GRIN + both(drop(-36, 5, 22, 40))
    return at(0, 0, face, rotate=-12)


def in_love():
    return (head() + cheeks(0.6, 12) + both(heart(-17, -8, 28, -12)) + mouth("M-15 14Q0 18 15 14C13 35-13 35-15 14Z", None, 31)
            + heart(38, -36, 14, 20))


def weeping():
    stream = rect(-26, -6, 12, 49, linear("#bfeeff", "#3fa9f0"), 4) + line("M-22 2V14M-19 22V32", WHITE, 1.6, opacity=0.8)
    return (head() + both(stream + ellipse(-22, 43, 15, 4, WATER) + stroke("M-29-5Q-20-11-10-6", 4) + WORRIED_BROW)
            + mouth("M-11 28C-14 2 14 2 11 28Q0 33-11 28Z", 13, 33))


def furious():
    eye = path("M-28-13L-7-4C-10 6-29 5-28-13Z", WHITE, stroke=FEATURE, stroke_width=1.6) + circle(-15, -3, 3.6, FEATURE)
    teeth = (path("M-19 25C-21 9 21 9 19 25Q18 31 0 27Q-18 31-19 25Z", WHITE, stroke=FEATURE, stroke_width=2.4)
             + stroke("M-18 22Q0 18 18 22M-9 15V28M0 14V27M9 15V28", 1.3))
    vein = "".join(at(0, 0, line("M3-10Q3-3 10-3", colour, width), rotate=turn)
                   for colour, width in ((WHITE, 6), (RED.base, 3.4)) for turn in range(0, 360, 90))
    return head(FLUSHED) + both(eye + stroke("M-31-18L-6-7", 5)) + teeth + at(32, -33, vein, rotate=15)


def cool():
    lens = path("M-38-17H-3C-3 10-36 12-38-17Z", linear("#4a5570", "#0c0f18"), stroke="#0c0f18", stroke_width=2.5)
    glints = "".join(line(f"M{x} -12l-7 9M{x + 6} -12l-4 5", WHITE, 2, opacity=0.6) for x in (-22, 19))
    return (head() + both(lens) + line("M-42-16H42", "#0c0f18", 4.5) + glints + stroke("M-13 21Q6 30 20 15M17 12L23 17")
            + sparkle(37, -25, 12))


def shocked():
    pallor = circle(0, 1, 41.2, linear((0, "#4a7fe0", 0.9), (0.55, "#9fd0ff", 0)))
    return (head() + pallor + both(wide_eye(-15, -7, 11, pupil=3) + stroke("M-27-24Q-19-32-10-28", 2.8))
            + mouth("M0 10C14 10 14 37 0 37C-14 37-14 10 0 10Z", None, 40))


def dizzy():
    stars = line("M-38-31C-30-48 34-48 39-35C34-24-26-21-38-31", WHITE, 1.8, opacity=0.8)
    stars += "".join(icon("star", x, y, size + 4, GOLD.edge) + icon("star", x, y, size, GOLD.light)
                     for x, y, size in ((-35, -33, 15), (5, -41, 11), (35, -31, 15)))
    return (head() + at(-16, -3, stroke(SPIRAL, 2.6)) + at(16, -3, stroke(SPIRAL, 2.6), rotate=180)
            + stroke("M-18 24q4.5-8 9 0t9 0t9 0t9 0") + stars)


def rich():
    eye = circle(0, 0, 12.5, radial(WHITE, GOLD.light), stroke=FEATURE, stroke_width=1.8) + icon("yuan", 0, 0, 18, RED.base)
    return head() + cheeks() + GRIN + at(-16, -10, eye) + at(16, -10, eye) + coin(-36, 34, 23) + coin(37, 31, 21) + sparkle(38, -34, 10)


def pondering():
    eyes = wide_eye(-16, -6, 8.5, (3, -4)) + wide_eye(12, -6, 8.5, (3, -4))
    return (head() + eyes + stroke("M-27-20L-9-19M4-23Q12-31 21-24", 3) + stroke("M-8 17Q3 13 13 19")
            + hand(-13, 33, 60, 0.95) + caption(37, -32, "?", 32, BLUE.light, BLUE.edge))


def teasing():
    tongue = path("M-9 19H11V30A10 10 0 0 1-9 30Z", linear("#ff9aa2", "#f04a60"), stroke=RED.dark, stroke_width=1.4)
    return (head() + cheeks() + SQUEEZED_EYE + wide_eye(15, -9, 11, (-1, 1), 5.5)
            + mouth("M-22 11Q0 17 22 11C17 31-17 31-22 11Z") + at(0, 0, tongue + line("M1 21V31", RED.dark, 1.3), rotate=-8))


def asleep():
    bubble = circle(20, 16, 11, radial((0.5, WHITE, 0.35), (1, BLUE.light, 0.95)), stroke=WHITE) + line("M14 13Q15 9 19 9", WHITE, 2)
    face = head() + cheeks(0.35) + both(stroke("M-25-3Q-17 5-8-3") + stroke("M-26-14Q-19-19-11-17", 2.2))
    face += mouth("M-3 18C5 18 5 31-3 31C-11 31-11 18-3 18Z") + bubble
    snores = "".join(caption(x, y, "Z", size, WHITE, BLUE.dark) for x, y, size in ((22, -23, 15), (36, -35, 23)))
    return at(0, 0, face, rotate=-10) + snores


def winning():
    eye = path("M-26-10H-7C-7 3-26 3-26-10Z", WHITE, stroke=FEATURE, stroke_width=1.6) + circle(-12, -6, 4, FEATURE) + stroke("M-28-10H-6")
    face = head() + eye + at(29, 0, eye) + stroke("M-27-19L-9-17M5-19Q14-29 24-22", 3)
    return face + mouth("M-24 10Q-4 18 14 10C9 33-20 32-24 10Z", 20) + tile(31, 25, 27, 45, 14) + sparkle(42, -4, 8)


def sweating():
    gloom = line("M-16-35V-27M-8-38V-26M0-39V-28", BLUE.dark, 1.8, opacity=0.55)
    grimace = rect(-21, 14, 42, 14, WHITE, 7, stroke=FEATURE, stroke_width=2.4) + stroke("M-20 21H20M-10 15V27M0 15V27M10 15V27", 1.3)
    return head() + gloom + both(bead_eye(-15, -2) + at(0, 5, WORRIED_BROW)) + grimace + drop(33, -20, 34)


def kissing():
    return (head() + cheeks(0.75) + bead_eye(-16) + stroke("M8-5Q16-12 25-4", 4) + stroke("M-25-20Q-18-26-10-22M10-19Q18-22 25-16", 2.6)
            + stroke("M-3 11C11 10 11 19 1 20C11 21 11 30-3 29", 3.4) + heart(31, 23, 27, 18))


def praising():
    return (head() + cheeks() + bead_eye(-17, -8) + bead_eye(11, -8) + stroke("M-26-21Q-18-28-10-23M4-23Q12-28 20-21", 2.6)
            + mouth("M-24 8Q-4 13 14 8C12 34-22 34-24 8Z", 16, 31) + hand(29, 26, -8, 1.25) + sparkle(41, -12, 9))


EMOTICONS = (happy, tears_of_joy, in_love, weeping, furious, cool, shocked, dizzy,
             rich, pondering, teasing, asleep, winning, sweating, kissing, praising)
for number, emoticon in enumerate(EMOTICONS, 1):
    picture(f"imges/biaoqing/ui_banzi_ltb{number}.png", SIZE, SIZE, at(SIZE / 2, SIZE / 2, emoticon(), SIZE / 100))
