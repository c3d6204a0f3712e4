"""Ready-made pictures that any layout may use; README.md lists them."""

from kit import *

BUTTON_WIDTH, BUTTON_HEIGHT = 200, 76

button_pictures("common/close", 72, 72, round_button(72, "close"))
button_pictures("common/back", 80, 80, round_button(80, "back"))

for name, label, material in (("ok", "确 定", JADE), ("cancel", "取 消", RED), ("button_red", "", RED),
                              ("button_gold", "", GOLD), ("button_jade", "", JADE), ("button_blue", "", BLUE)):
    body = button(BUTTON_WIDTH, BUTTON_HEIGHT, label, material)
    button_pictures(f"common/{name}", BUTTON_WIDTH, BUTTON_HEIGHT, body, disabled=True)

for name, control in (("radio", radio), ("check", check_box)):
    picture(f"common/{name}_off.png", 44, 44, control(44))
    picture(f"common/{name}_on.png", 44, 44, control(44, True))
    picture(f"common/{name}_disabled.png", 44, 44, control(44, state="disabled"))

picture("common/switch_off.png", 110, 48, switch(110, 48, False))
picture("common/switch_on.png", 110, 48, switch(110, 48, True))
picture("common/slider_track.png", 400, 24, slider_track(400, 24))
picture("common/slider_fill.png", 400, 24, slider_track(400, 24, JADE))
picture("common/slider_thumb.png", 52, 52, slider_thumb(52))

# Made to be stretched as nine-slices, by their middle third.
picture("common/panel.png", 192, 192, panel(192, 192))
picture("common/well.png", 60, 60, well(60, 60))
picture("common/row.png", 60, 60, list_row(60, 60))
picture("common/row_chosen.png", 60, 60, list_row(60, 60, chosen=True))
picture("common/glass.png", 60, 60, glass(60, 60))

picture("common/plaque.png", 380, PLAQUE_HEIGHT, plaque(380, PLAQUE_HEIGHT))
picture("common/divider.png", 600, 2, divider(600))
picture("common/room_card.png", 64, 52, room_card(32, 25, 60))
picture("common/backdrop.png", SCREEN_WIDTH, SCREEN_HEIGHT, backdrop())
picture("common/landscape.png", SCREEN_WIDTH, SCREEN_HEIGHT, landscape())


def spinner():
    """A tail of gold beads on a dark disc, so that it shows over paper as well as felt."""
    beads = "".join(at(48, 48, circle(0, -30, 3 + 0.36 * i, GOLD.light if i == 11 else GOLD.base, opacity=0.2 + 0.8 * i / 11),
                       rotate=30 * i) for i in range(12))
    return circle(48, 48, 46, NIGHT.edge, opacity=0.7) + circle(48, 48, 46, stroke=GOLD.base, opacity=0.6) + beads


picture("imges/jiaozaiquan.png", 96, 96, spinner())
picture("common/confirm_panel.png", 680, 420, panel(680, 420, "温馨提示"))
