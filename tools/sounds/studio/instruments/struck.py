"""Things that are hit, plucked or shaken."""

from dataclasses import dataclass
from functools import partial

import numpy as np

from .. import dsp


@dataclass(frozen=True)
class Material:
    modes: tuple  # multiples of the pitch at which it rings
    ring: float  # seconds
    damping: float  # how much sooner the higher modes die
    tilt: float  # how much weaker they start
    grit: float  # the noise of the blow itself


MATERIALS = {
    "wood": Material((1, 1.58, 2.31, 2.76, 3.9, 5.4, 7.1, 9.3), 0.16, 0.55, 0.6, 0.6),
    "bone": Material((1, 2.7, 3.2, 5.1, 7.9), 0.09, 0.5, 0.7, 0.3),
    "stone": Material((1, 1.31, 1.73, 2.2, 2.9, 3.6, 4.7, 6.1, 8.2), 0.07, 0.3, 0.4, 1.4),
    "tin": Material((1, 1.42, 1.93, 2.37, 2.83, 3.5, 4.2, 5.1, 6.3, 7.7, 9.4), 0.3, 0.35, 0.35, 0.7),
    "metal": Material((1, 1.008, 1.59, 2.14, 2.65, 3.16, 4.06, 4.72, 5.9, 7.4, 9.1), 0.9, 0.5, 0.45, 0.4),
    "bell": Material((0.5, 1, 1.004, 1.19, 1.5, 2, 2.007, 2.51, 3.01, 4.1, 5.4), 2.4, 0.7, 0.4, 0.1),
    "glass": Material((1, 1.006, 2.32, 4.25, 6.63), 0.5, 0.6, 0.6, 0.15),
    "chime": Material((1, 1.003, 2.76, 5.4), 0.9, 1.0, 1.1, 0.02),
}


def strike(name, rng, pitch, ring=None):
    """One blow on one of the MATERIALS."""
    if name not in MATERIALS:
        raise ValueError(f"unknown material '{name}'")
    material = MATERIALS[name]
    ring = ring or material.ring
    count = dsp.samples(ring * 1.1)
    phase = 2 * np.pi * pitch * dsp.clock(count)
    body = sum(np.sin(phase * mode) * dsp.decay(count, ring / max(mode, 1) ** material.damping)
               * rng.uniform(0.6, 1) * rng.choice((-1, 1)) * min(mode, mode ** -material.tilt)
               for mode in material.modes if pitch * mode < dsp.HIGHEST)
    blow = dsp.unit(dsp.resonate(rng.standard_normal(count), min(pitch * 4, 7000), 0.7)) * dsp.decay(count, 0.03)
    return dsp.soften(body + material.grit * blow, attack=0.0004, release=ring / 4)


def thud(rng, pitch=90, ring=0.3):
    """A soft, heavy landing."""
    count = dsp.samples(ring)
    body = np.tanh(2 * dsp.sine(pitch * (1 + 1.2 * dsp.decay(count, 0.12))) * dsp.decay(count, ring))
    dust = dsp.band(rng, np.full(count, pitch * 5), 2.5) * dsp.decay(count, ring / 2)
    return dsp.soften(body + 0.45 * dust, attack=0.001)


def pluck(rng, pitch, ring=0.6):
    """A taut string, sharp at first and settling."""
    count = dsp.samples(ring)
    settling = pitch * (1 + 0.12 * dsp.decay(count, 0.2))
    return dsp.soften(dsp.harmonics(
        settling, lambda number, _: rng.uniform(0.4, 1) / number ** 0.8 * dsp.decay(count, ring / number ** 0.5)),
        attack=0.001)


def boing(rng, length, pitch, rate=14):
    """A spring that quivers `rate` times a second."""
    count = dsp.samples(length)
    quiver = dsp.sine(dsp.glide(rate, count) * rng.uniform(0.95, 1.05)) * dsp.decay(count, length * 3)
    bent = dsp.glide(pitch, count) * (1 + 0.16 * quiver)
    mouth = bent * 4 * 2 ** quiver
    twang = dsp.harmonics(bent, lambda number, frequency:
                          (0.4 + 2 / (1 + 12 * np.log2(frequency / mouth) ** 2)) / number ** 1.2, top=5000)
    return dsp.soften(twang * dsp.decay(count, length * 1.5), attack=0.003, release=length / 3)


def _blows(rng, length, material, pitch, rate, ring, jitter, octaves, softest):
    count = dsp.samples(length)
    pitches = dsp.glide(pitch, count)
    return dsp.overlay((at, strike(material, rng, pitches[at] * 2 ** rng.uniform(-octaves, octaves), ring)
                        * dsp.gain(rng.uniform(softest, 0)))
                       for at in dsp.beats(rng, dsp.glide(rate, count), jitter))


def ratchet(rng, length, material, pitch, rate=14, ring=0.06):
    """A pawl over teeth."""
    return _blows(rng, length, material, pitch, rate, ring, jitter=0.05, octaves=0.04, softest=-4)


def rattle(rng, length, material, pitch, rate=20, ring=None):
    """Loose pieces shaken: a chain, a cart, bones."""
    return _blows(rng, length, material, pitch, rate, ring, jitter=0.6, octaves=0.4, softest=-14)


def debris(rng, length, material, pitch, rate=40):
    """Pieces flying and coming to rest, fewer and smaller as they go."""
    pieces = _blows(rng, length, material, (pitch, pitch * 1.5), (rate, rate / 5), None,
                    jitter=0.9, octaves=0.9, softest=-10)
    return pieces * dsp.decay(len(pieces), length * 3)


INSTRUMENTS = {name: partial(strike, name) for name in MATERIALS} | {
    instrument.__name__: instrument for instrument in (thud, pluck, boing, ratchet, rattle, debris)}
