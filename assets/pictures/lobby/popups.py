"""The hall's pop-ups and the shop."""

from kit import *
from pictures.lobby.hall import ingot

picture("lobby/settings_panel.png", 780, 440, panel(780, 440, "设 置") + at(50, 96, well(680, 196))
        + icon("music", 92, 150, 34, RED.dark) + icon("speaker", 92, 238, 34, RED.dark))
button_pictures("lobby/log_out", 280, 76, button(280, 76, "退出登录", RED, symbol="exit"))

picture("lobby/player_panel.png", 720, 400, panel(720, 400, "个人信息") + rays(150, 196, 112, GOLD.base, opacity=0.9)
        + at(262, 96, well(410, 244)) + "".join(at(282, y, divider(370)) for y in (164, 218, 272)) + room_card(318, 304, 56))

# Sharing


def share_card(label, emblem):
    return at(0, 0, list_row(240, 240, r=18)) + halo(120, 96, 100, GOLD.base, 0.5) + at(50, 24, emblem) + text(120, 198, label, 30, INK)


def aperture():
    colours = (RED.light, "#f79a3c", GOLD.base, JADE.light, JADE.base, BLUE.light, BLUE.base, VIOLET.light)
    blades = "".join(at(70, 68, path("M-16-17L17-50A53 53 0 0 0-16-50Z", colour), 0.92, 45 * i) for i, colour in enumerate(colours))
    return round_button(140, material=IVORY) + blades


picture("lobby/share_panel.png", 700, 440, panel(700, 440, "分 享") + text(350, 106, "邀请朋友，一起来打牌", 24, INK))
button_pictures("lobby/share_friend", 240, 240, share_card("微信好友", round_button(140, "people", JADE)))
button_pictures("lobby/share_timeline", 240, 240, share_card("朋友圈", aperture()))

# Messages, feedback and rules


def tab_pictures(stem, w, h, label):
    picture(f"lobby/{stem}.png", w, h, tab(w, h, label))
    picture(f"lobby/{stem}_chosen.png", w, h, tab(w, h, label, True))


# The sheet is centred on the page that a web announcement shows, 1000 × 400 at (640, 320), with 20 to 25 to spare.
picture("lobby/messages_panel.png", 1130, 680, panel(1130, 680, "消 息") + at(45, 155, list_row(1040, 450)))
tab_pictures("tab_news", 210, 64, "最新公告")
tab_pictures("tab_contact", 210, 64, "联系我们")
picture("lobby/messenger.png", 260, 220, halo(130, 110, 110, WHITE, 0.7) + blue_bird(140, 110, 220))

picture("lobby/feedback_panel.png", 850, 590, dark_panel(850, 590, "意见反馈") + at(65, 228, divider(720, GOLD.base), opacity=0.5)
        + icon("pen", 84, 258, 26, GOLD.base) + text(106, 258, "您的意见（最多 33 个汉字）", 22, GOLD.base, anchor="start"))
picture("chat/mj_chat_floor_1.png", 60, 60, glass(60, 60, 12, 0.95))
picture("chat/btn_seng_1.png", 200, 72, button(200, 72, "发 送", JADE))

picture("lobby/rules_panel.png", 1190, 660, panel(1190, 660, "玩法介绍") + at(202, 112, well(926, 497)) + blue_bird(128, 520, 150))
for stem, name in (("chaoshan", "潮汕麻将"), ("push_down", "推倒胡"), ("wild", "潮汕鬼牌")):
    tab_pictures(f"tab_{stem}", 164, 76, name)

# The shop


def pack(count, name, heap, material):
    """One of the four packs, 230 × 400."""
    window = rect(12, 12, 206, 236, radial(material.light, material.base, material.dark, r=0.75), 12)
    body = list_row(230, 400, r=18) + window + clip(window, rays(115, 146, 170) + halo(115, 146, 100) + heap)
    body += rect(12, 12, 206, 236, r=12, stroke=GOLD_RIM, stroke_width=3) + sparkle(190, 84, 11) + sparkle(40, 100, 8)
    return body + at(20, 20, ribbon(190, 42, name)) + text(115, 280, f"房卡 × {count}", 32, INK) + at(22, 312, button(186, 72, "购 买", GOLD))


def fanned(count, y, w):
    return "".join(at(115, y + 90, room_card(0, -90, w, 0), rotate=(i - (count - 1) / 2) * 56 / (count + 1)) for i in range(count))


def chest():
    box = rect(36, 160, 158, 74, linear(RED.base, RED.edge), 8, stroke=GOLD.edge, stroke_width=2)
    bands = "".join(rect(x, 160, 14, 74, GOLD_RIM) for x in (52, 164)) + rect(32, 154, 166, 14, GOLD_RIM, 5, stroke=GOLD.edge)
    return fanned(5, 116, 96) + ingot(72, 146, 50, -14) + ingot(158, 146, 50, 14) + box + bands + coin(115, 196, 40)


PACKS = ((6, "尝鲜包", room_card(115, 150, 140), JADE),
         (30, "畅玩包", fanned(3, 140, 126) + coin(70, 210, 36) + coin(160, 212, 32), BLUE),
         (88, "牌友包", fanned(5, 126, 116) + ingot(72, 204, 68, -8) + ingot(158, 204, 68, 8) + coin(115, 214, 40), VIOLET),
         (178, "聚宝箱", chest(), GOLD))
for contents in PACKS:
    button_pictures(f"lobby/pack_{contents[0]}", 230, 400, pack(*contents))
picture("lobby/shop_panel.png", 1090, 600, panel(1090, 600, "商 城") + text(545, 538, "创建房间需要房卡，加入好友的房间不需要", 22, INK))
# It turns over the shop's pale grey veil, so it brings the dark disc of the other waits along.
picture("imges/loading_icon.png", 64, 64,
        circle(32, 32, 31, NIGHT.edge, opacity=0.8) + circle(32, 32, 30.5, stroke=GOLD.base, stroke_width=1.2, opacity=0.7)
        + circle(32, 32, 19, stroke=WHITE, stroke_width=5, opacity=0.18)
        + line("M32 13A19 19 0 0 1 51 32", GOLD.light, 5) + circle(51, 32, 3.2, CREAM))

# The two contact panels

picture("imges/majinag/fangka/ui_goumai_1.png", 700, 340, panel(700, 340))
picture("imges/majinag/fangka/ui_goumai_2.png", 340, 64, plaque(340, 64, "购买房卡"))
picture("lobby/contacts_panel.png", 880, 400, dark_panel(880, 400, "联系客服") + room_card(112, 236, 120)
        + text(440, 122, "购买房卡或有任何问题，请联系我们", 26, GOLD.base))
