"""The spoken calls and quick phrases. No synthesiser speaks the Chaoshan dialect, so its pack is in Cantonese."""

import re
from pathlib import Path

from sounds.synth import encode, register, run

# espeak-ng's plain "cmn" voice reads most characters as English; this one reads them as Mandarin.
MANDARIN, CANTONESE = "cmn-latn-pinyin", "yue"
MAN, WOMAN = ("m3", 42), ("f3", 62)  # Variant and pitch.
CALL_SPEED, PHRASE_SPEED = 135, 165
POLISH = "gain -8 highpass 90 lowpass 6500 equalizer 250 1q 3 pad 0 0.1 reverb 18 70 30 norm -4".split()

PHRASE_SOURCE = Path(__file__).resolve().parents[2] / "Classes/app/ZJHGLobalData_QuickChat.cpp"


def speech(name, text, language, speaker, speed):
    variant, pitch = speaker
    command = ("espeak-ng", "--stdout", "-z", "-v", f"{language}+{variant}", "-p", pitch, "-s", speed, text)
    register(name, (command, POLISH), lambda path: encode(run(*command), ("-t", "wav"), POLISH, path))


def calls(bamboo, claims):
    """What each file of a voice folder says."""
    words = dict(claims, gang1="杠", zimo1="自摸")
    for suit, word in enumerate(("万", "筒", bamboo), 1):
        words |= {f"mjt{suit}_{rank}": numeral + word for rank, numeral in enumerate("一二三四五六七八九", 1)}
    honours = ("东风", "南风", "西风", "北风", "红中", "发财", "白板")
    return words | {f"mjt4_{rank}": word for rank, word in enumerate(honours, 1)}


def phrases(table):
    """The (id, text)s of one of the game's phrase tables, so that a bubble and its voice cannot differ."""
    entries = re.search(table + r" = \{(.*?)\};", PHRASE_SOURCE.read_text(encoding="utf-8"), re.S)[1]
    return re.findall(r'\{(\d+), "(.*?)"\}', entries)


for pack, language, words in (
    ("common", MANDARIN, calls("条", {"peng3": "碰", "chi1": "吃", "hu1": "胡了"})),
    ("chaoshan", CANTONESE, calls("索", {"peng1": "碰", "chi1": "上", "hu1": "食糊"})),
):
    for folder, speaker in (("man", MAN), ("woman", WOMAN)):
        for stem, text in words.items():
            speech(f"music/majiang/{pack}/{folder}/{stem}.mp3", text, language, speaker, CALL_SPEED)

for prefix, table, language, speaker in (
    ("chaoshan_man/chat", "kChaoshan", CANTONESE, MAN),
    ("chaoshan_women/chat", "kChaoshan", CANTONESE, WOMAN),
    ("male/fix_msg_", "kMandarin", MANDARIN, MAN),
    ("female/fix_msg_", "kMandarin", MANDARIN, WOMAN),
):
    for number, text in phrases(table):
        speech(f"music/common_chat_system_define_{prefix}{number}.mp3", text, language, speaker, PHRASE_SPEED)
