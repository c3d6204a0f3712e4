"""The chat pop-up, the speech bubbles, the speaker icon and the talk overlay."""

from kit import *

FOLDER = "imges/chat/"


def frame(w, h):
    """Its rim is thinner than a dialog's, since the lists reach almost to the edge."""
    lining = (11, 11, w - 22, h - 22)
    return (rect(1, 1, w - 2, h - 2, GOLD_RIM, 22, stroke=GOLD.edge, stroke_width=1.5)
            + rect(4, 4, w - 8, h - 8, linear(RED.base, RED.dark), 19, stroke=RED.edge)
            + rect(*lining, radial(NIGHT.base, (0.7, NIGHT.dark), NIGHT.edge, centre=(0.5, 0.3), r=0.9), 13,
                   stroke=GOLD.base, stroke_width=2)
            + fret(24, 19, w - 48, 10, GOLD.base, 0.45))


def phrase_row(w, h):
    return (rect(0, 5, w, h - 7, NIGHT.edge, 7) + rect(0, 3, w, h - 7, linear(NIGHT.light, (0.6, "#1d5867")), 7)
            + line(f"M7 4H{w - 7}", WHITE, 1, opacity=0.25))


picture(FOLDER + "ui_jies_floor_4.png", 675, 485, frame(675, 485))
picture(FOLDER + "ui_lt_floor_1.png", 630, 70, phrase_row(630, 70))
picture(FOLDER + "ui_liaotian_b5.png", 420, 64, rect(0, 0, 420, 64, linear(PAPER.dark, (0.15, PAPER.light)), 6))
picture(FOLDER + "more.png", 28, 12, line("M5 3L14 9 23 3", GOLD.base, 3))
picture(FOLDER + "ui_liaotian_b6.png", 176, 72, button(176, 72, "发送", JADE))
picture(FOLDER + "ui_liaotian_b7.png", 176, 72, button(176, 72, "发送", JADE, "pressed"))
for stem, label in (("biaoqing", "表情"), ("changyong", "常用语")):
    picture(f"{FOLDER}btn_{stem}_1.png", 320, 72, tab(320, 72, label))
    picture(f"{FOLDER}btn_{stem}_2.png", 320, 72, tab(320, 72, label, True))


def balloon(outline, rim=2):
    paint = linear(WHITE, (0.5, PAPER.light), PAPER.base)
    return shadow(path(outline, paint, stroke=GOLD.dark, stroke_width=rim, stroke_linejoin="round"), 2, 1.5)


# The text's middle lies 5 above the picture's.
BUBBLE = balloon("M36 6H304Q326 6 326 28V62Q326 84 304 84H40Q24 93 4 94Q14 84 14 66V28Q14 6 36 6Z")
picture("imges/gamechat/game_chat1.png", 340, 100, BUBBLE)
picture("imges/gamechat/game_chat2.png", 340, 100, at(340, 0, BUBBLE, (-1, 1)))

picture("chat/ui_talk_1.png", 168, 120,
        balloon("M44 6H124A40 40 0 0 1 124 86H102L92 112 74 86H44A40 40 0 0 1 44 6Z", 4))
SOUND_WAVES = "".join(line(f"M{x} {20 - reach}V{20 + reach}", JADE.base, 3.6) for x, reach in ((44, 6), (52, 13), (60, 8), (68, 3)))
picture("chat/ui_talk_2.png", 74, 40, icon("speaker", 20, 20, 34, JADE.dark) + SOUND_WAVES)

# The card lies beneath the bar's track, and leaves its right half to the hint.
TALK_CARD = (glass(230, 140, 16, 0.94) + halo(45, 55, 42, JADE.light, 0.45) + icon("microphone", 45, 55, 58)
             + circle(20, 20, 5, RED.light))
picture("voiceinput/ui_cela6.png", 92, 92, round_button(92, "microphone", JADE))
picture("voiceinput/ui_cela7.png", 92, 92, round_button(92, "microphone", RED, "chosen"))
picture("voiceinput/ui_cela021.png", 230, 140, TALK_CARD)
picture("voiceinput/ui_cela20.png", 196, 18, slider_track(196, 18))
picture("voiceinput/ui_cela21.png", 196, 18, slider_track(196, 18, JADE))
