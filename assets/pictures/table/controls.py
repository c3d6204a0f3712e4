"""The table's buttons."""

from kit import *

FOLDER = "youxichang/"


def two_states(normal, pressed, w, h, body):
    picture(FOLDER + normal, w, h, body)
    picture(FOLDER + pressed, w, h, in_state(w, h, body, "pressed"))


def medallion(d, word, material, disc=0.9):
    """A lacquer disc in a d × d box, on lucky clouds, whose word is too big for it."""
    c, inner = d / 2, d * disc
    size = inner * {1: 0.7, 2: 0.42, 3: 0.3}[len(word)]
    return (
        at(c - inner / 2, c - inner / 2, round_button(inner, material=material))
        + cloud(c - inner * 0.27, c + inner * 0.34, inner * 0.44, flip=True)
        + cloud(c + inner * 0.27, c + inner * 0.34, inner * 0.44)
        + brush(c, c - inner * 0.04, word, size, outline=material.edge)
    )


def win_medallion(d, word):
    """With five claims the win stands at x 1170, scaled by 0.8, beside the talk button at 1245: its disc keeps to 0.8
    of the box to stay clear of that button, and is still the largest of the claims."""
    c = d / 2
    light = halo(c, c, c, GOLD.base, 1) + rays(c, c, c, opacity=1)
    return light + medallion(d, word, RED, 0.8) + sparkle(d * 0.78, d * 0.2, 15) + sparkle(d * 0.17, d * 0.34, 9)


for normal, pressed, word, material in (
    ("ui_chi", "ui_chi_1", "吃", JADE),
    ("ui_peng", "ui_peng_1", "碰", BLUE),
    ("ui_gang", "ui_gang_1", "杠", VIOLET),
    ("ui_ting", "ui_ting_1", "听", BLUE),
    ("ui_fenggang_1", "ui_fenggang_2", "风杠", VIOLET),
    ("ui_fengqgang_1", "ui_fengqgang_2", "全风杠", VIOLET),
):
    # At 0.7 and 100 apart, which is how close five claims stand, this leaves a gap between them.
    two_states(f"menu/{normal}.png", f"menu/{pressed}.png", 140, 140, medallion(140, word, material, 0.9))

for normal, pressed, word in (
    ("ui_hu", "ui_hu_1", "胡"),
    ("ui_jinfei_1", "ui_jinfei_2", "精飞"),
    ("ui_qgh_1", "ui_qgh_2", "抢杠胡"),
):
    two_states(f"menu/{normal}.png", f"menu/{pressed}.png", 146, 146, win_medallion(146, word))

two_states("menu/ui_guo.png", "menu/ui_guo_1.png", 124, 124,
           at(4, 4, round_button(116, material=NIGHT)) + brush(62, 58, "过", 66, CREAM, NIGHT.edge))


def claim_band(w, h):
    """The claims stand at its right end, however many they are, so it fades out to the left."""
    def fading(colour, opacity):
        return linear((0.1, colour, 0), (0.55, colour, opacity), (0.8, colour, opacity), (1, colour, 0), to=(1, 0))

    edges = "".join(rect(0, y, w, 1.5, fading(GOLD.base, 0.9)) for y in (12, h - 13.5))
    return rect(0, 12, w, h - 24, fading(NIGHT.edge, 0.6)) + edges


picture(FOLDER + "menu/ui_bainkuang_1.png", 660, 100, claim_band(660, 100))

two_states("btn_ysc_yaoqing_1.png", "btn_ysc_yaoqing_2.png", 270, 84, button(270, 84, "邀请好友", GOLD, symbol="share"))
two_states("btn_ysc_zhunbei_1.png", "btn_ysc_zhunbei_2.png", 210, 92, button(210, 92, "准备", RED))
two_states("btn_ysc_dlz_1.png", "btn_ysc_dlz_2.png", 170, 66, button(170, 66, "打两张", BLUE))
picture(FOLDER + "touguan_menu.png", 200, 68, button(200, 68, "取消托管", RED))
picture("coustom/img_talk.png", 64, 64, round_button(64, "microphone", JADE))

button_pictures(FOLDER + "dissolve", 190, 66, button(190, 66, "解散房间", RED))
button_pictures(FOLDER + "chat", 64, 64, round_button(64, "chat", JADE))
for name, symbol, material in (("back", "exit", RED), ("rules", "book", WOOD), ("settings", "gear", WOOD)):
    button_pictures(FOLDER + name, 58, 58, round_button(58, symbol, material))
