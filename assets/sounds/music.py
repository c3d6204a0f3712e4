"""The two pieces of background music: pentatonic airs over a broken-chord zither.

Melodies are in numbered notation, one character for each half beat and eight for a bar: 1 2 3 5 6 are the scale,
a b the 5 and 6 below it, C D E the 1 2 3 above it, and - holds a note.
"""

from sounds.synth import chime, flute, pitch, sound, woodblock, zither

DEGREES = {name: degree for degree, name in enumerate("ab12356CDE", -2)}
BAR = 8
# The steps of each chord's broken figure, by its root.
CHORDS = {"1": (-5, -2, 0, 2), "2": (-4, -1, 1, 3), "a": (-7, -4, -2, 1), "b": (-6, -3, -1, 0)}
ROOM = ("channels", 2, "reverb", 55, 60, 85, "lowpass", 6000)

HALL_AIR = (
    "3-356CC6 5-565--- 3-532-35 1-b12--- 3-356-C- 6-563--- 2-3532b1 1------- "
    "C-6CD-C6 5-356--- 6-C65-35 2-132--- 3-56C-D- E-DC6--- 5-632-32 1------- "
)
HALL_CHORDS = "1a121b21" "1bb21ba1"

TABLE_AIR = (
    "6---5-3- 5------- 3---2-1- b------- 1---2-3- 5---6-5- 3---2--- 2------- "
    "6---C-6- 5---3--- 2---3-5- 3------- 2---1-b- a---b-1- 2---1--- b------- "
)
TABLE_CHORDS = "b11b112a" "b1212a2b"


def melody(air):
    """Yields (half beat, length in half beats, scale degree)."""
    steps = air.replace(" ", "")
    for start, name in enumerate(steps):
        if name != "-":
            rest = steps[start + 1 :]
            yield start, 1 + len(rest) - len(rest.lstrip("-")), DEGREES[name]


def accompaniment(chords, figure, step, tonic):
    """`figure` says which note of the chord, if any, each half beat of a bar takes."""
    return [
        ((bar * BAR + place) * step, 0.42 if place == 0 else 0.24, zither(pitch(CHORDS[root][int(note)], tonic)))
        for bar, root in enumerate(chords)
        for place, note in enumerate(figure)
        if note != "-"
    ]


def hall():
    """Bright and walking: the zither leads, and a flute joins it for the second half."""
    step, tonic = 0.35, 349.23
    score = accompaniment(HALL_CHORDS, "0-123-2-", step, tonic)
    for start, length, degree in melody(HALL_AIR):
        tone = pitch(degree, tonic)
        score.append((start * step, 0.7 if start % 2 == 0 else 0.55, zither(tone)))
        if start >= 8 * BAR:
            score.append((start * step, 0.13, flute(tone, tone, length * step)))
    return score + [(beat * step, 0.05, woodblock(880)) for beat in range(2, 15 * BAR, 4)]


def table():
    """Slow and sparse, so that it stays behind the calls of the tiles."""
    step, tonic = 0.46, 392.0
    score = accompaniment(TABLE_CHORDS, "0-1-23--", step, tonic)
    for start, length, degree in melody(TABLE_AIR):
        tone = pitch(degree, tonic)
        score.append((start * step, 0.17, flute(tone, tone, length * step)))
        if length == BAR:
            score.append(((start + 6) * step, 0.05, chime(tone * 2)))
    return score


sound("music/majiang/bgm1.mp3", hall, -13, ROOM)
sound("music/majiang/bgm2.mp3", table, -17, ROOM)
