"""The values and times that a recipe's lines are written in."""

import re

import numpy as np

FRAMES_A_SECOND = 60
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
NOTE = re.compile(r"([A-G])([#b]?)(\d)")


def note_number(name):
    """The MIDI number of a note such as C4, F#5 or Bb2."""
    match = NOTE.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental]


def number(text):
    """A plain number, a note (in hertz) or a count of frames such as 45f (in seconds)."""
    if NOTE.fullmatch(text):
        return 440 * 2 ** ((note_number(text) - 69) / 12)
    if text.endswith("f"):
        return float(text[:-1]) / FRAMES_A_SECOND
    return float(text)


def value(text, rng, progress=0.0):
    """A word, a number or a curve, for the repeat that is `progress` of the way through its line."""
    if text[0].islower() or text[0] == '"':
        return text.strip('"')
    if ">" in text:
        return tuple(value(point, rng, progress) for point in text.split(">"))
    if "~" in text:
        return rng.uniform(*map(number, text.split("~")))
    if ".." in text:
        first, last = map(number, text.split(".."))
        return first + (last - first) * progress
    return number(text)


def times(text, rng):
    """The start times of a line: `0.5`, `0,0.3,1`, evenly `0..2x5` or at random `0~2x5`."""
    span = re.fullmatch(r"(.+?)(\.\.|~)(.+)x(\d+)", text)
    if not span:
        return [number(time) for time in text.split(",")]
    first, last, count = number(span[1]), number(span[3]), int(span[4])
    if span[2] == "..":
        return np.linspace(first, last, count)
    # One to each equal share of the span, so that they never bunch up.
    return first + (np.arange(count) + rng.random(count)) * (last - first) / count
