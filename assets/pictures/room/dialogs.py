"""The table's dialogs and overlays, and the restart vote."""

import math

from kit import *


def with_pressed(normal, pressed, w, h, body):
    picture(normal, w, h, body)
    picture(pressed, w, h, in_state(w, h, body, "pressed"))


# Settings


def settings_panel(w, h):
    rows = "".join(icon(symbol, 92, y, 34, RED.dark) for symbol, y in (("music", 135), ("speaker", 205), ("chat", 298),
                                                                      ("microphone", 368)))
    return panel(w, h, "设 置") + at(50, 92, well(w - 100, 156)) + at(50, 256, well(w - 100, 156)) + rows


picture("room/settings_panel.png", 780, 540, settings_panel(780, 540))
for name, label in (("mandarin", "普通话"), ("chaoshan", "潮汕话")):
    for suffix, chosen in (("", True), ("_off", False)):
        picture(f"room/{name}{suffix}.png", 190, 62, tab(190, 62, label, chosen))
button_pictures("room/dissolve", 280, 76, button(280, 76, "申请解散房间", RED))

# The dissolve vote


def vote_panel(w, h):
    """The countdown stands in the dial between the two buttons."""
    x, y = w / 2, h - 84
    dial = circle(x, y, 42, GOLD_RIM, stroke=GOLD.edge) + circle(x, y, 37, radial(NIGHT.dark, NIGHT.edge))
    return dark_panel(w, h, "解散房间") + rect(60, 220, w - 120, 104, BLACK, 10, opacity=0.3) + shadow(dial)


picture("room/vote_panel.png", 760, 470, vote_panel(760, 470))
button_pictures("room/agree", 200, 76, button(200, 76, "同 意", JADE))
button_pictures("room/refuse", 200, 76, button(200, 76, "拒 绝", RED))

# The rules

picture("room/rules_panel.png", 820, 540, dark_panel(820, 540, "房间玩法") + at(60, 294, divider(700, GOLD.base), opacity=0.5))

# Choices and cards

with_pressed("youxichang/menu/cancel1.png", "youxichang/menu/cancel2.png", 100, 100, round_button(100, label="取消"))
picture("youxichang/menu/eat_bk_kuang.png", 184, 100,
        glass(184, 100, 14, 0.85) + rect(2, 2, 180, 96, r=13, stroke=GOLD_RIM, stroke_width=3))
# The lines stand 30, 60 and 90 below the top; an address runs furthest, so the cloud keeps to the short ID line.
picture("imges/sirenmajiang/game/spr_person_floor_1.png", 300, 120,
        glass(300, 120, 12, 0.94) + rect(2, 2, 296, 116, r=11, stroke=GOLD_RIM, stroke_width=2.5)
        + cloud(252, 62, 56, "none", GOLD.base, True, 0.3))

# Reconnecting


def signal():
    arcs = "".join(line(f"M{50 - r * 0.7} {74 - r * 0.7}A{r} {r} 0 0 1 {50 + r * 0.7} {74 - r * 0.7}", NIGHT.light, 8)
                   for r in (20, 36, 52))
    return arcs + circle(50, 74, 7, RED.base)


def beads(d, count=12):
    places = ((math.tau * i / count, (i + 1) / count) for i in range(count))
    return "".join(circle(d / 2 + d * 0.42 * math.sin(angle), d / 2 - d * 0.42 * math.cos(angle), 2 + 2.4 * strength,
                          JADE.base, opacity=0.2 + 0.8 * strength) for angle, strength in places)


picture("imges/majinag/relogingame/ui_floor_1.png", SCREEN_WIDTH, SCREEN_HEIGHT,
        rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, BLACK, opacity=0.5) + at(370, 196, panel(540, 330)))
picture("imges/majinag/relogingame/ui_floor_2.png", 100, 100, signal())
picture("imges/majinag/tipdlg/unchange0001.png", 88, 88, beads(88))

# The restart vote

with_pressed("youxichang/btn_yscs_tuic_1.png", "youxichang/btn_yscs_tuic_2.png", 72, 72, round_button(72, "exit"))
picture("youxichang/ui_ysc_floor_5.png", 760, 44, glass(760, 44, 21, 0.6))
picture("share/ui_tk_floor_1.png", 790, 420, at(0, 40, dark_panel(790, 380)))
picture("exit/ui_exit_title.png", 340, PLAQUE_HEIGHT, plaque(340, PLAQUE_HEIGHT, "提 示"))
with_pressed("exit/btn_confirm_normal.png", "exit/btn_confirm_press.png", 200, 68, button(200, 68, "确 定", JADE))
