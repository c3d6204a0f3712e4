"""The faces of players who have no picture of their own, and the hall's avatar frame. Portraits are 100 × 100."""

from kit import *

HALL_FACE = 116
HALL_FRAME = 132
SEAT_FACE = 96

SKIN = linear("#ffe6cc", "#f9cba3")
SKIN_SHADE = "#e9ac80"
HAIR = linear("#4a3a44", "#1d161f")
FEATURES = "#33201c"


def both_sides(body):
    return body + at(100, 0, body, (-1, 1))


def bust(sky, cloth):
    """The background, the shoulders in a jacket with a standing collar, and the neck."""
    body = rect(0, 0, 100, 100, radial(*sky, centre=(0.5, 0.4), r=0.75)) + waves(0, 0, 100, 100, WHITE, 0.2, 25)
    body += path("M10 101C12 84 28 80 40 77H60C72 80 88 84 90 101Z", linear(cloth.base, cloth.dark), stroke=cloth.edge)
    body += rect(42, 66, 16, 15, SKIN_SHADE, 5)
    body += both_sides(path("M40 73Q44 79 50 80L48 87Q40 86 37 79Z", cloth.base, stroke=GOLD.base, stroke_width=1.3,
                            stroke_linejoin="round"))
    return body + line("M43 93H57", GOLD.base, 1.8) + circle(50, 93, 2.2, GOLD.light)


def head():
    body = both_sides(ellipse(27.5, 52, 4, 5.5, SKIN_SHADE))
    body += path("M28 42C28 16 72 16 72 42C73 62 63 74 50 74C37 74 27 62 28 42Z", SKIN, stroke=SKIN_SHADE, stroke_width=0.8)
    eye = ellipse(40, 51, 3.1, 4, FEATURES) + ellipse(35.5, 60, 4.5, 2.7, RED.light, opacity=0.35)
    glints = circle(41, 49.4, 1.2, WHITE) + circle(61, 49.4, 1.2, WHITE)
    return body + both_sides(eye) + glints + line("M48.6 58.5Q50 59.8 51.4 58.5", SKIN_SHADE, 1.2)


def man():
    hair = path("M27 50C18 30 26 14 42 12L40 8C50 7 58 9 62 13C78 14 82 32 73 50C72 42 70 37 66 32"
                "C58 38 44 38 36 33C31 37 28 43 27 50Z", HAIR) + line("M38 22Q50 15 63 21", WHITE, 2, opacity=0.2)
    smile = path("M43 63.5Q50 65.5 57 63.5Q55 70 50 70T43 63.5Z", "#a8352f") + line("M45.5 65Q50 66 54.5 65", WHITE, 1.5)
    return bust(("#d5f0f7", "#63aed4"), BLUE) + head() + hair + both_sides(line("M35 44Q39 41.5 44 43.5", FEATURES, 2)) + smile


def woman():
    buns = both_sides(circle(25, 21, 12, HAIR) + line("M22 31Q33 28 35 16", RED.base, 3) + ellipse(32, 50, 10, 21, HAIR))
    fringe = path("M26 54C16 4 84 4 74 54C72 44 68 38 64 33Q58 40 47 41Q51 37 52 32Q44 41 32 41Q28 46 26 54Z", HAIR)
    blossom = "".join(at(72, 29, circle(0, -3.6, 3, "#ffd3dc"), rotate=72 * i) for i in range(5)) + circle(72, 29, 2, GOLD.base)
    details = both_sides(line("M43.5 48Q40 45.5 36.5 48.5L34.8 47.5", FEATURES, 1.3) + circle(27, 60, 2.2, JADE.base))
    lips = path("M45.5 64.5Q50 66 54.5 64.5Q53 68.8 50 68.8T45.5 64.5Z", RED.base)
    shine = line("M38 24Q50 18 62 23", WHITE, 2, opacity=0.2)
    return bust(("#fff0dc", "#f3a596"), RED) + buns + head() + fringe + shine + blossom + details + lips


def round_face(portrait):
    """Fills the whole circle, for the man's doubles as the mask of a downloaded picture."""
    disc = clip(circle(50, 50, 50, BLACK), portrait) + circle(50, 50, 48.3, stroke=GOLD_RIM, stroke_width=3.4)
    return at(0, 0, disc, HALL_FACE / 100)


def frame():
    middle = HALL_FRAME / 2
    return "".join(circle(middle, middle, HALL_FACE / 2 + 2, stroke=colour, stroke_width=width)
                   for colour, width in ((GOLD.edge, 10), (GOLD_RIM, 7.5), (RED.dark, 1.5)))


for hall_name, seat_name, portrait in (("mal", "male", man()), ("femal", "female", woman())):
    picture(f"person/{hall_name}.png", HALL_FACE, HALL_FACE, round_face(portrait))
    square = clip(rect(0, 0, 100, 100, BLACK, 9), portrait)
    picture(f"youxichang/{seat_name}.png", SEAT_FACE, SEAT_FACE, at(0, 0, square, SEAT_FACE / 100))

picture("person/ui_head.png", HALL_FRAME, HALL_FRAME, frame())
picture("pic_default_avtar@2x.png", HALL_FACE, HALL_FACE,
        rect(0, 0, HALL_FACE, HALL_FACE, radial(PAPER.light, PAPER.dark, r=0.7)) + blue_bird(58, 62, 108))
