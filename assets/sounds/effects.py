"""The table's effects, and a little tune for each emoticon."""

from sounds.synth import chime, clack, flute, pitch, sound, woodblock, zither


def notes(instrument, degrees, gap):
    return [(index * gap, 1, instrument(pitch(degree))) for index, degree in enumerate(degrees)]


def slides(*moves):
    """Whistles one (from, to, seconds) after another."""
    score, at = [], 0
    for start, end, seconds in moves:
        score.append((at, 1, flute(pitch(start), pitch(end), seconds)))
        at += seconds + 0.03
    return score


def deal():
    return [(index * 0.045, 1 - index * 0.15, clack(tone, 0.3)) for index, tone in enumerate((2300, 2650, 2100, 2500))]


sound("music/majiang/common/audio_card_click.mp3", lambda: [(0, 1, clack(2700))], -12)
sound("music/majiang/common/audio_card_out.mp3", lambda: [(0, 1, clack(1750, 0.9)), (0.03, 0.3, clack(2400))], -5)
sound("music/majiang/common/audio_deal_card.mp3", deal, -9)
sound("music/majiang/common/audio_ready.mp3", lambda: notes(chime, (8, 10, 13), 0.07), -9)
sound("music/majiang/dongdongdong.mp3", lambda: notes(woodblock, (7, 7, 7), 0.17), -8)

EMOTICON_TUNES = (
    lambda: notes(chime, (5, 7, 8, 10), 0.08),
    lambda: slides((9, 8, 0.1), (9, 7, 0.1), (8, 6, 0.1), (8, 5, 0.16)),
    lambda: slides((5, 11, 0.16), (5, 12, 0.3)),
    lambda: slides((7, 6, 0.25), (6, 5, 0.25), (5, 2, 0.5)),
    lambda: notes(woodblock, (3, 3, 3, 3, 1), 0.08),
    lambda: notes(zither, range(3, 11), 0.045),
    lambda: slides((3, 13, 0.35)),
    lambda: slides((12, 2, 0.6)),
    lambda: notes(chime, (10, 12, 10, 12, 13), 0.09),
    lambda: slides((5, 5, 0.12), (5, 9, 0.28)),
    lambda: notes(woodblock, (8, 5, 8, 5, 10), 0.11),
    lambda: slides((1, 4, 0.45), (6, 1, 0.55)),
    lambda: notes(zither, (0, 3, 5, 7), 0.12),
    lambda: slides((6, 10, 0.14), (10, 6, 0.14), (6, 10, 0.14), (10, 5, 0.2)),
    lambda: notes(chime, (13, 11, 10, 8, 7, 5), 0.06),
    lambda: notes(chime, (8, 8, 10), 0.14),
)
for number, tune in enumerate(EMOTICON_TUNES, 1):
    sound(f"music/gameface/game_face_{number:02}.ogg", tune, -12)
