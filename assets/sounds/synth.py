"""A few instruments, a mixer and the encoder. A clip is a list of mono samples; a score is (seconds, gain, clip)s."""

import array
import functools
import math
import operator
import random
import subprocess
import sys
from pathlib import Path

from kit import output

RATE = 32000
PENTATONIC = (0, 2, 4, 7, 9)


def pitch(degree, tonic=293.66):
    """The frequency of a step of the pentatonic scale; five steps are an octave."""
    octave, step = divmod(degree, len(PENTATONIC))
    return tonic * 2 ** (octave + PENTATONIC[step] / 12)


def times(seconds):
    return [index / RATE for index in range(int(seconds * RATE))]


def eased(clip, attack=0.002, release=0.03):
    """Takes the clicks off both ends."""
    rise, fall = int(attack * RATE), min(int(release * RATE), len(clip))
    for index in range(min(rise, len(clip))):
        clip[index] *= index / rise
    for index in range(fall):
        clip[-1 - index] *= index / fall
    return clip


def struck(partials, seconds, attack=0.002):
    """Rings out a set of (frequency, loudness, decay a second) partials."""
    moments = times(seconds)
    clip = [0.0] * len(moments)
    for frequency, loudness, decay in partials:
        audible = moments[: int(7 / decay * RATE)]
        turn = math.tau * frequency
        for index, t in enumerate(audible):
            clip[index] += loudness * math.exp(-decay * t) * math.sin(turn * t)
    return eased(clip, attack, seconds / 6)


@functools.cache
def zither(frequency):
    """A plucked silk string: its high partials die first."""
    partials = [(frequency * n, abs(math.sin(n * 0.7)) / n**1.3, 1.2 + 0.9 * n) for n in range(1, 8)]
    return struck(partials, 2.6, attack=0.004)


@functools.cache
def chime(frequency):
    return struck([(frequency, 1, 6), (frequency * 2.76, 0.25, 12), (frequency * 5.4, 0.08, 25)], 0.7)


@functools.cache
def woodblock(frequency):
    return struck([(frequency, 1, 38), (frequency * 1.58, 0.5, 55), (frequency * 2.9, 0.2, 90)], 0.2, attack=0.0005)


@functools.cache
def clack(frequency, body=0.0):
    """Two tiles meeting; `body` adds the thud of the table."""
    ring = [(frequency, 1, 130), (frequency * 1.47, 0.7, 170), (frequency * 2.31, 0.45, 240), (170, body, 42)]
    clip = struck(ring, 0.16, attack=0.0002)
    noise = random.Random(1)
    return [sample + noise.uniform(-0.7, 0.7) * math.exp(-index / RATE * 600) for index, sample in enumerate(clip)]


@functools.cache
def flute(start, end, seconds):
    """A soft tone that slides from one frequency to another, with a vibrato that sets in slowly."""
    clip, phase = [], 0.0
    for t in times(seconds):
        vibrato = 0.006 * min(t, 1) * math.sin(math.tau * 5 * t)
        phase += math.tau * start * (end / start) ** (t / seconds) * (1 + vibrato) / RATE
        clip.append(math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.07 * math.sin(3 * phase))
    return eased(clip, min(0.12, seconds / 6), seconds / 3)


def mix(score):
    track = [0.0] * max(int(at * RATE) + len(clip) for at, _, clip in score)
    for at, gain, clip in score:
        start = int(at * RATE)
        stretch = slice(start, start + len(clip))
        track[stretch] = map(operator.add, track[stretch], map(float(gain).__mul__, clip))
    return track


def run(*command, stdin=b""):
    return subprocess.run(list(map(str, command)), input=stdin, capture_output=True, check=True).stdout


def encode(source, source_format, effects, path):
    """Puts sound through sox's effects into an Ogg or MP3 file."""
    if path.suffix == ".ogg":
        run("sox", "-R", *source_format, "-", path, *effects, stdin=source)
    else:
        wave = run("sox", "-R", *source_format, "-", "-t", "wav", "-b", 16, "-", *effects, stdin=source)
        run("lame", "--quiet", "-V", 5, "-", path, stdin=wave)


def register(name, details, make):
    """Registers a sound that is made again when `details` or this module changes."""
    output(name, (details, source_of(__name__)), make)


@functools.cache
def source_of(module):
    return Path(sys.modules[module].__file__).read_text(encoding="utf-8")


def sound(name, compose, peak, effects=()):
    """Registers the score that `compose` returns, with its loudest sample at `peak` decibels."""

    def make(path):
        track = mix(compose())
        scale = 16000 / max(map(abs, track))
        samples = array.array("h", [int(sample * scale) for sample in track]).tobytes()
        encode(samples, ("-t", "s16", "-r", RATE, "-c", 1), (*effects, "norm", peak), path)

    register(name, source_of(compose.__module__), make)
