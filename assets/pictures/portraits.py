"""The head images that the local server hands out. The odd ones are men, the even ones women. Each is 100 × 100."""

from kit import *
from kit.palette import Material

from .avatars import FEATURES, HAIR, both_sides, bust, head

SIZE = 128

PLUM = Material("#c99ae6", "#8e52b8", "#5d2f82", "#341849")
ROSE = Material("#ffc2d2", "#f07c9f", "#c24a72", "#70203c")
SILVER_HAIR = linear("#ffffff", "#c3c6d2")
CHESTNUT_HAIR = linear("#a8623a", "#5c2d1b")
MOUTH = "#a8352f"


def brows(d="M35 44Q39 41.5 44 43.5", colour=FEATURES, width=2):
    return both_sides(line(d, colour, width))


def lashes():
    return both_sides(line("M43.5 48Q40 45.5 36.5 48.5L34.8 47.5", FEATURES, 1.3))


def grin():
    return path("M42 63Q50 65 58 63Q56 71 50 71T42 63Z", MOUTH) + line("M44.5 64.8Q50 66 55.5 64.8", WHITE, 1.8)


def smile():
    return line("M44 64.5Q50 69.5 56 64.5", MOUTH, 1.7)


def lips():
    return path("M45.5 65Q48 63 50 64.3Q52 63 54.5 65Q53 68.8 50 68.8T45.5 65Z", RED.base)


def glasses(colour):
    lens = circle(39.5, 51.5, 7.6, WHITE, fill_opacity=0.22, stroke=colour, stroke_width=1.4) + line("M32 50L28 48", colour, 1.3)
    return both_sides(lens) + line("M47 50.5Q50 48.5 53 50.5", colour, 1.3)


def earrings(colour):
    return both_sides(line("M27 57V61", GOLD.dark, 0.9) + circle(27, 62.5, 2.3, colour, stroke=GOLD.dark, stroke_width=0.5))


def flower(x, y, r, colour):
    petals = "".join(at(0, 0, circle(0, -3.6, 3, colour), rotate=72 * i) for i in range(5))
    return at(x, y, petals + circle(0, 0, 2, GOLD.base), r / 6.6)


def shine(d="M38 24Q50 18 62 23"):
    return line(d, WHITE, 2, opacity=0.25)


def shopkeeper():
    cap = path("M26 38C25 6 75 6 74 38Z", linear(NIGHT.light, NIGHT.dark)) + circle(50, 12, 4, RED.base)
    seams = line("M50 16V32M50 16Q38 20 36 33M50 16Q62 20 64 33", GOLD.dark, 0.7)
    band = path("M25.5 33Q50 27 74.5 33V41Q50 35 25.5 41Z", RED.dark) + rect(46, 30, 8, 8, JADE.light, 2, stroke=GOLD.base)
    moustache = both_sides(path("M50 61Q43 58.5 39 63Q37 64.5 35.5 63Q38 69 50 63.6Z", FEATURES))
    face = brows() + line("M46 67.5Q50 70 54 67.5", MOUTH, 1.5) + moustache
    return bust(("#fff3cf", "#eeb04f"), RED) + head() + cap + seams + band + face


def tea_picker():
    plaits = both_sides("".join(ellipse(27 - i, 64 + 7 * i, 5.4 - 0.4 * i, 5, HAIR) for i in range(4))
                        + line("M20.5 89H27", RED.base, 2.6) + path("M21 90H27L26 98L23 96L20 98Z", HAIR))
    fringe = path("M26 52C20 12 80 12 74 52Q68 42 50 33Q32 42 26 52Z", HAIR)
    scarf = path("M23 43C18 4 82 4 77 43Q68 27 50 26Q32 27 23 43Z", linear(BLUE.base, BLUE.dark))
    print_ = "".join(flower(x, y, 3, WHITE) for x, y in ((30, 28), (39, 20), (50, 19), (61, 20), (70, 28)))
    return bust(("#f1fbd9", "#8fcb7a"), JADE) + plaits + head() + fringe + scarf + print_ + lashes() + grin()


def grandfather():
    dome = ellipse(44, 29, 8, 3, WHITE, opacity=0.45)
    tufts = both_sides(path("M33 30Q20 32 23 44Q22 49 28 50Q29 39 33 30Z", SILVER_HAIR))
    beard = path("M36 66Q50 76 64 66Q64 84 50 95Q36 84 36 66Z", SILVER_HAIR) + line("M46 77L48 86M54 77L52 86", "#b4b8c6", 0.8)
    moustache = both_sides(path("M50 60.5Q40 58 35 69Q44 69 50 64Z", SILVER_HAIR, stroke="#c3c6d2", stroke_width=0.5))
    wrinkles = line("M42 34Q50 32 58 34M44 37.5Q50 36 56 37.5", "#e9ac80", 0.9)
    face = brows("M32 47Q37 40.5 45 43.5", WHITE, 3.6) + smile() + moustache
    return bust(("#e3f4ef", "#69b5ad"), WOOD) + at(0, 2, head() + dome + tufts + wrinkles + beard + face)


def landlady():
    places = ((26, 48), (23, 37), (27, 26), (35, 19), (45, 15))
    curls = both_sides("".join(circle(x, y, 9, CHESTNUT_HAIR) for x, y in places))
    fringe = both_sides("".join(circle(x, y, 7.5, CHESTNUT_HAIR) for x, y in ((30, 34), (37, 29), (45.5, 26))))
    rollers = "".join(at(x, y, rect(-6.5, -3.5, 13, 7, colour, 3.5) + line("M-2.5-2V2M2.5-2V2", WHITE, 1), rotate=turn)
                      for x, y, turn, colour in ((31, 23, -38, ROSE.base), (50, 15, 0, GOLD.base), (69, 23, 38, BLUE.light)))
    pearls = "".join(circle(50 + 3.6 * i, 91 - 0.55 * i * i, 1.9, IVORY.light) for i in range(-4, 5))
    face = lashes() + brows("M35 43Q39 39.5 44 42.5", "#5c2d1b", 1.2) + lips() + circle(59, 66, 0.9, FEATURES)
    return bust(("#fbe9ff", "#c79be0"), PLUM) + pearls + curls + head() + fringe + rollers + face + earrings(GOLD.base)


def fisherman():
    straw = linear("#f9e2a0", "#d5a04a")
    hat = ellipse(50, 36, 43, 7, "#9c6a2a") + head() + path("M27 48Q26 36 34 35H66Q74 36 73 48Q69 40 50 39Q31 40 27 48Z", HAIR)
    hat += path("M50 6L94 35Q50 41 6 35Z", straw, stroke="#9c6a2a", stroke_linejoin="round")
    weave = line("M50 6L24 36.5M50 6L41 38M50 6L59 38M50 6L76 36.5M33 17.5Q50 21 67 17.5M20 26Q50 31.5 80 26", "#b98436", 0.7)
    strap = both_sides(line("M29 45Q31 72 50 77", RED.dark, 1))
    return bust(("#e0f4ff", "#4f9fdc"), IVORY) + hat + weave + strap + brows("M35 45L44 44", width=2.4) + grin()


def opera_singer():
    hair = ellipse(50, 42, 29, 26, HAIR) + both_sides(path("M23 50Q19 76 25 92Q31 76 30 56Z", HAIR))
    rouge = both_sides(ellipse(36, 60, 7.5, 6, radial((0, ROSE.base, 0.55), (1, ROSE.base, 0))))
    loops = both_sides("".join(circle(x, y, 5.8, HAIR) + circle(x, y + 0.5, 1.6, BLUE.light)
                               for x, y in ((29, 42), (33.5, 34), (41.5, 30))))
    crown = path("M22 36Q14 20 29 18Q32 6 42 11Q50 0 58 11Q68 6 71 18Q86 20 78 36Q50 12 22 36Z",
                 linear(GOLD.light, GOLD.dark), stroke=GOLD.edge, stroke_width=0.7)
    jewels = both_sides(circle(36, 18, 2.6, BLUE.base) + circle(25, 26, 2.6, BLUE.base)) + circle(50, 15, 4.4, RED.base)
    tassels = both_sides(line("M19 38V64", RED.base, 2.4) + circle(19, 48, 2, GOLD.base) + flower(21, 38, 6, ROSE.light))
    face = lashes() + lips() + circle(50, 28.5, 5.8, HAIR) + circle(50, 29, 2, RED.base)
    return bust(("#ffe7df", "#e8695c"), GOLD) + hair + head() + rouge + loops + face + crown + jewels + tassels


def student():
    hair = path("M27 50C17 28 28 11 48 12C70 7 84 26 73 50C72 42 71 38 68 34Q60 39 52 36Q42 34 38 29Q29 36 27 50Z", HAIR)
    scarf = (path("M35 73Q50 81 65 73L68 83Q50 92 32 83Z", linear(RED.light, RED.dark))
             + path("M55 84L66 82L69 101H57Z", linear(RED.base, RED.dark)) + line("M58 94H67", GOLD.base, 1.6))
    face = brows("M35 41.5Q39 39.5 44 41") + glasses(FEATURES) + smile()
    return bust(("#eef0ff", "#8f9be6"), NIGHT) + scarf + head() + hair + shine("M42 20Q54 15 66 23") + face


def grandmother():
    bun = circle(50, 15, 11, SILVER_HAIR) + line("M33 17L68 8", WOOD.light, 2) + circle(68, 8, 2.8, JADE.base)
    hair = path("M26 54C14 6 86 6 74 54Q70 38 50 29Q30 38 26 54Z", SILVER_HAIR, stroke="#b4b8c6", stroke_width=0.6)
    strands = both_sides(line("M48 22Q34 26 29 38", "#b4b8c6", 0.7))
    face = glasses(GOLD.dark) + smile() + both_sides(line("M41.5 62.5Q40 65 41.5 67", "#e9ac80", 0.9))
    return bust(("#fff2e2", "#f0a373"), ROSE) + bun + head() + hair + strands + face + earrings(JADE.base)


for number, draw in enumerate((shopkeeper, tea_picker, grandfather, landlady, fisherman, opera_singer, student, grandmother), 1):
    picture(f"server/head_{number}.png", SIZE, SIZE, at(0, 0, draw(), SIZE / 100))
