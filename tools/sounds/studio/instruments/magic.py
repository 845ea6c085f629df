"""Spells and electricity."""

import numpy as np

from .. import dsp
from .struck import strike

# Sparkles keep to the five-note scale on C, so that any number of them agree.
SCALE = np.array([32.703 * 2 ** (octave + step / 12) for octave in range(9) for step in (0, 2, 4, 7, 9)])


def sparkle(rng, length, pitch, rate=22, ring=0.5):
    """A run of tiny chimes that follows the pitch."""
    count = dsp.samples(length)
    pitches = dsp.glide(pitch, count)

    def twinkle(at):
        note = SCALE[np.argmin(np.abs(SCALE - pitches[at] * 2 ** rng.uniform(-0.3, 0.3)))]
        return at, strike("chime", rng, note, ring) * dsp.gain(rng.uniform(-9, 0))
    return dsp.overlay(map(twinkle, dsp.beats(rng, dsp.glide(rate, count), jitter=0.3)))


def shimmer(rng, length, pitch, crest=0.5):
    """A glassy chord that swells, each voice wavering by itself."""
    count = dsp.samples(length)
    root = dsp.glide(pitch, count)
    chord = sum(dsp.sine(root * ratio * (1 + 0.007 * dsp.wander(rng, count, 5)))
                * (1 + 0.6 * dsp.wander(rng, count, 11)) / ratio
                for ratio in (1, 1.5, 2, 2.5, 3, 4.5) for _ in range(3))
    return chord * dsp.swell(count, crest)


def warble(rng, length, pitch, rate=12, depth=0.12):
    """A hollow, wobbling ray."""
    count = dsp.samples(length)
    carrier = dsp.glide(pitch, count) * (1 + depth * dsp.sine(dsp.glide(rate, count)))
    edge = (1.1 + 0.6 * dsp.wander(rng, count, 6)) * dsp.sine(carrier * 2.01)
    return dsp.soften(np.sin(2 * np.pi * dsp.turns(carrier) + edge), release=length / 4)


def arc(rng, length, pitch=110):
    """An electric arc that spits and buzzes."""
    count = dsp.samples(length)
    current = dsp.glide(pitch, count) * 2 ** (0.15 * dsp.wander(rng, count, 35))
    buzz = dsp.unit(dsp.harmonics(current, lambda number, _: number ** -0.6, top=6000))
    spit = dsp.band(rng, np.full(count, 4000), 2.2) * np.maximum(dsp.sine(current), 0) ** 4
    return dsp.soften((buzz + 1.6 * spit) * 2.5 ** dsp.wander(rng, count, 28), attack=0.002, release=length / 5)


INSTRUMENTS = {instrument.__name__: instrument for instrument in (sparkle, shimmer, warble, arc)}
