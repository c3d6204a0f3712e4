"""The two number keypads: one grid of keys under different displays."""

from kit import *

KEY_W, KEY_H = 172, 86
KEYS = "1 2 3 4 5 6 7 8 9 chongshu 0 del".split()


def digit_key(digit):
    """Ivory on jade, like a tile."""
    body = shadow(rect(4, 12, KEY_W - 8, KEY_H - 18, JADE.dark, 14), 2, 1.5) + rect(4, 4, KEY_W - 8, KEY_H - 16, IVORY.dark, 14, stroke=IVORY.edge)
    return body + rect(6, 5, KEY_W - 12, KEY_H - 23, linear(WHITE, IVORY.base), 12) + text(KEY_W / 2, 37, digit, 46, INK)


def push_button(name, stem, x, y):
    return {"type": "button", "name": name, "picture": f"{stem}.png", "pressed": f"{stem}_pressed.png", "at": [x, y]}


def keypad(name, title, hint, display, *more):
    stem = f"lobby/{name}.png"
    picture(stem, 660, 650, panel(660, 650, title) + text(330, 104, hint, 24, INK) + at(50, 224, well(560, 380)) + display)
    keys = [push_button(f"Button_{key}", f"lobby/key_{key}", 460 + 180 * (i % 3), 416 - 91 * (i // 3)) for i, key in enumerate(KEYS)]
    close = push_button("button_exit", "common/close", 948, 652)
    layout(name, {"children": [{"type": "image", "picture": stem, "at": [640, 370]}, close, *keys, *more]})


for digit in "0123456789":
    button_pictures(f"lobby/key_{digit}", KEY_W, KEY_H, digit_key(digit))
button_pictures("lobby/key_chongshu", KEY_W, KEY_H, button(KEY_W, KEY_H, "重输", GOLD, r=14))
button_pictures("lobby/key_del", KEY_W, KEY_H, button(KEY_W, KEY_H, "删除", RED, r=14))
button_pictures("lobby/submit", 164, 78, button(164, 78, "提交", JADE, r=14))

slots = "".join(rect(143 + 70 * i, 145, 58, 60, NIGHT.base, 8, stroke=GOLD.dark) for i in range(6))
keypad("joinroom", "加入房间", "请输入六位房间号", at(50, 136, glass(560, 78, 14, 1)) + icon("home", 96, 175, 42, GOLD.base) + slots)
keypad("shurutuiguangyuan_id", "邀请码", "请输入邀请您的推广员ID",
       at(50, 136, glass(390, 78, 14, 1)) + icon("person", 88, 175, 38, GOLD.base), push_button("Button_tijiao", "lobby/submit", 840, 518))
