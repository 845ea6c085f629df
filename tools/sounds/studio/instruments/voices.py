"""Wordless voices of cars, beasts and birds."""

import numpy as np
from scipy import ndimage

from .. import dsp

# letter: (three formants in Hz, voice, breath, share of the syllable's time)
LETTERS = {
    "a": (780, 1250, 2600, 1, 0, 3), "e": (520, 1850, 2550, 0.9, 0, 3), "i": (310, 2250, 3000, 0.7, 0, 3),
    "o": (500, 860, 2500, 1, 0, 3), "u": (330, 760, 2350, 0.8, 0, 3),
    "m": (250, 1050, 2300, 0.3, 0, 1.5), "n": (260, 1600, 2600, 0.3, 0, 1), "l": (360, 1150, 2800, 0.5, 0, 1),
    "w": (290, 620, 2250, 0.45, 0, 1), "y": (270, 2300, 3050, 0.45, 0, 1), "r": (420, 1200, 1600, 0.6, 0, 1.5),
    "b": (200, 800, 2200, 0.06, 0, 0.7), "d": (200, 1750, 2650, 0.06, 0, 0.7), "g": (220, 1900, 2200, 0.06, 0, 0.7),
    "h": (700, 1400, 2600, 0, 0.45, 1.3), "k": (450, 1900, 2500, 0, 0.6, 0.5),
}
FORMANTS = ((80, 1.0), (110, 0.9), (170, 0.55))  # half width in Hz and strength of each


def _mouth(syllable, count):
    """The formants, voice and breath at each sample, sliding from letter to letter."""
    try:
        rows = np.array([LETTERS[letter] for letter in syllable])
    except KeyError as letter:
        raise ValueError(f"a voice cannot say {letter}") from None
    ends = np.cumsum(rows[:, -1])
    held = rows[np.searchsorted(ends, np.linspace(0, ends[-1], count)), :-1].T
    return ndimage.uniform_filter1d(held, max(int(count * 1.2 / ends[-1]), 1), mode="nearest")


def _syllable(rng, syllable, pitch, size, rough, breath):
    count = len(pitch)
    *formants, voiced, breathed = _mouth(syllable, count)

    def throat(frequency, at=slice(None)):
        return sum(strength / np.hypot(1, (frequency * size - formant[at]) / width) ** 1.5
                   for formant, (width, strength) in zip(formants, FORMANTS))

    tone = dsp.unit(dsp.harmonics(pitch, lambda number, frequency: (throat(frequency) + 0.2 / number ** 2)
                                  / number ** 0.5, top=5500 / size))
    rasp = 1 + rough * (0.6 * dsp.sine(pitch / 2) + dsp.wander(rng, count, 90))
    hush = dsp.unit(dsp.sculpt(rng.standard_normal(count), throat))
    seconds = count / dsp.RATE
    return dsp.soften((tone * voiced + hush * (breathed + breath * voiced)) * rasp,
                      attack=min(0.03, seconds / 5), release=seconds / 3)


def voice(rng, length, pitch, sounds, size=1.0, rough=0.0, breath=0.1, vibrato=0.012):
    """Sings syllables such as `yu-huu`. Size 0.7 is a child, 1.5 a troll."""
    count = dsp.samples(length)
    tune = dsp.glide(pitch, count) * (1 + vibrato * dsp.sine(np.full(count, rng.uniform(5.5, 7)))
                                      + (0.008 + 0.05 * rough) * dsp.wander(rng, count, 45))
    syllables = sounds.split("-")
    edges = np.cumsum([0] + [sum(LETTERS.get(letter, (1,))[-1] for letter in syllable) for syllable in syllables])
    edges = (edges * count / edges[-1]).astype(int)
    lilt = (0.95, 1.03, 1.0, 0.95) if len(syllables) > 1 else 1
    return np.concatenate([
        _syllable(rng, syllable, tune[start:end] * dsp.glide(lilt, end - start), size, rough, breath)
        for syllable, start, end in zip(syllables, edges, edges[1:])])


def babble(rng, length, pitch, size=1.0, pace=7, rough=0.0):
    """Talk without words, at `pace` syllables a second."""
    count = max(round(length * pace), 1)
    sounds = "-".join(rng.choice(list("bdmnlwyg")) + rng.choice(list("aaeiou")) + rng.choice(["", "", "", "m", "a"])
                      for _ in range(count))
    tune = dsp.glide(pitch, count + 1) * 2 ** rng.uniform(-0.2, 0.2, count + 1)
    talk = voice(rng, length, tune, sounds, size, rough)
    return talk * (1 + 0.35 * dsp.wander(rng, len(talk), pace))


def crowd(rng, length, pitch, sounds=None, people=12):
    """Many voices, low and high: all singing the same sounds, or else chatting."""
    def person():
        height = rng.uniform(-0.6, 0.7)
        tune, size = np.multiply(pitch, 2 ** height), 0.92 - 0.2 * height
        span = length * rng.uniform(0.75, 0.9)
        said = (voice(rng, span, tune, sounds, size, breath=0.35) if sounds
                else babble(rng, span, tune, size, pace=rng.uniform(4, 6)))
        return dsp.samples(rng.uniform(0, length - span)), said * rng.uniform(0.5, 1)
    return dsp.overlay(person() for _ in range(int(people)))


def whistle(rng, length, pitch, vibrato=0.01):
    """Lips, or a slide whistle."""
    count = dsp.samples(length)
    tune = dsp.glide(pitch, count) * (1 + vibrato * dsp.sine(np.full(count, 6.5)))
    tone = dsp.sine(tune) + 0.1 * dsp.sine(2 * tune) + 0.05 * dsp.sine(3 * tune)
    return dsp.soften(tone + 0.07 * dsp.band(rng, tune, 0.7), attack=0.025, release=length / 4)


def bird(rng, length, pitch=3200, pace=9):
    """A phrase of chirps, made of two figures that the bird keeps returning to."""
    figures = 2 ** rng.uniform(-0.35, 0.35, (2, 3))
    count = dsp.samples(length)
    pitches = dsp.glide(pitch, count)

    def chirp(at):
        tune = dsp.glide(pitches[at] * figures[int(rng.random() < 0.3)], dsp.samples(rng.uniform(0.45, 0.75) / pace))
        return at, (dsp.sine(tune) + 0.08 * dsp.sine(2 * tune)) * dsp.swell(len(tune), 0.3) * rng.uniform(0.5, 1)
    return dsp.overlay(map(chirp, dsp.beats(rng, np.full(count, pace), jitter=0.12)))


INSTRUMENTS = {instrument.__name__: instrument for instrument in (voice, babble, crowd, whistle, bird)}
