"""The pictures of the create-room screen that is built in code."""

from kit import *

FOLDER = "imges/majinag/createRoom"
CONFIRM = (270, 84)
GLEAM_FRAMES = 6


def gleam(step):
    """A light that crosses the confirm button. The rest is clear, so that the button's pressed look shows."""
    w, h = CONFIRM
    x = w * (step - 0.5) / GLEAM_FRAMES
    band = at(x, h / 2, rect(-24, -h, 48, 2 * h, linear((0, WHITE, 0), (0.5, WHITE, 0.4), (1, WHITE, 0), to=(1, 0))), rotate=20)
    return clip(rect(4, 3, w - 8, h - 10, BLACK, 25), band) + sparkle(x + 8, 12, 9)


def option_floor(w, h):
    tiles = tile(w - 170, 139, 50, 45, -12) + tile(w - 116, 137, 50, 45, 10)
    # The rows lie above the picture's middle, so its foot stays clear.
    return list_row(w, h - 38, r=16) + shadow(tiles, opacity=0.3)


picture("imges/majinag/mainHall/bg.jpg", 1280, 720, backdrop())
picture(f"{FOLDER}/ui_bg_cj_2.png", 1280, 84, bar(1280, 84))
picture(f"{FOLDER}/ui_cj_title.png", 380, 72, plaque(380, 72, "创建房间"))
picture(f"{FOLDER}/ui_cj_floor_1.png", 1200, 620, panel(1200, 620))
picture(f"{FOLDER}/ui_cj_floor_2.png", 1100, 420, option_floor(1100, 420))
picture(f"{FOLDER}/ui_cj_floor_3.png", 48, 48, radio(48))
picture(f"{FOLDER}/ui_cj_floor_4.png", 48, 48, radio(48, True))
picture(f"{FOLDER}/ui_cj_floor_5.png", 480, 2, divider(480))
picture(f"{FOLDER}/ui_cj_back_1.png", 70, 70, round_button(70, "back"))
for number, state in ((1, "normal"), (2, "pressed")):
    picture(f"{FOLDER}/ui_cj_queding_{number}.png", *CONFIRM, button(*CONFIRM, "确 定", JADE, state))
for step in range(1, GLEAM_FRAMES + 1):
    picture(f"{FOLDER}/btn_cj_chuangjdh_{step}.png", *CONFIRM, gleam(step))
