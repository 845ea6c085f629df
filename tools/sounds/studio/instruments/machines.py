"""Engines, hinges and things that rub."""

import numpy as np
from scipy import signal

from .. import dsp


def _pulses(rng, rate, jitter, weakest):
    train = np.zeros(len(rate))
    at = dsp.beats(rng, rate, jitter)
    train[at] = rng.uniform(weakest, 1, len(at))
    return train


def engine(rng, length, rate, pitch=150):
    """A small engine firing `rate` times a second into an exhaust of that pitch."""
    count = dsp.samples(length)
    firing = _pulses(rng, dsp.glide(rate, count), jitter=0.07, weakest=0.5)
    pipe = sum(dsp.resonate(firing, pitch * mode, 6) / mode ** 1.1 for mode in (1, 2.1, 3.3, 5.2))
    chuffs = signal.fftconvolve(firing, dsp.decay(dsp.samples(0.05), 0.045))[:count]
    breath = chuffs * dsp.band(rng, np.full(count, pitch * 6), 2.2)
    exhaust = np.tanh(0.5 * dsp.unit(pipe) + 0.15 * dsp.unit(breath))
    return dsp.soften(dsp.lowpass(exhaust, pitch * 13), release=0.08)


def motor(rng, length, pitch):
    """A whirring drive with the whine of its gears."""
    count = dsp.samples(length)
    turning = dsp.glide(pitch, count) * (1 + 0.012 * dsp.wander(rng, count, 7))
    hum = dsp.harmonics(turning, lambda number, _: (3 if number in (5, 9) else 1) * rng.uniform(0.4, 1) / number,
                        top=3500)
    brushes = dsp.band(rng, turning * 12, 1.5) * (1 + dsp.sine(turning / 4))
    return dsp.soften(dsp.unit(hum) + 0.2 * brushes, attack=0.03, release=0.08)


def creak(rng, length, rate, pitch=500):
    """Wood or rope that sticks and slips `rate` times a second."""
    count = dsp.samples(length)
    slips = _pulses(rng, dsp.glide(rate, count) * 2 ** (0.2 * dsp.wander(rng, count, 14)), jitter=0.06, weakest=0.5)
    body = sum(dsp.resonate(slips, pitch * mode, 16) / mode for mode in (1, 1.47, 2.3, 3.4, 4.9))
    return dsp.lowpass(body, pitch * 6) * dsp.swell(count, 0.55) ** 0.4 * (1 + 0.35 * dsp.wander(rng, count, 9))


def squeak(rng, length, pitch):
    """A dry axle, a tyre or a rubber toy."""
    count = dsp.samples(length)
    slipping = dsp.glide(pitch, count) * (1 + 0.025 * dsp.wander(rng, count, 70))
    tone = dsp.harmonics(slipping, lambda number, _: number ** -1.4, top=9000)
    return tone * dsp.swell(count, 0.35) ** 0.6 * (1 + 0.4 * dsp.wander(rng, count, 45))


def grind(rng, length, pitch=300):
    """Something heavy dragged over stone or earth."""
    count = dsp.samples(length)
    centre = dsp.glide(pitch, count)
    gravel = sum(dsp.resonate(dsp.crackle(rng, count, 260), centre.mean() * mode, 5) / mode for mode in (1.5, 3, 6))
    judder = 2 ** (dsp.wander(rng, count, 34) + 0.4 * dsp.wander(rng, count, 5))
    return dsp.soften((dsp.band(rng, centre, 2) + 0.7 * dsp.unit(gravel)) * judder, attack=0.03, release=0.08)


def blade(rng, length, pitch):
    """Steel sliding along steel."""
    count = dsp.samples(length)
    centre = dsp.glide(pitch, count)
    rub = dsp.band(rng, centre * 1.6, 1.6)
    singing = sum(dsp.resonate(rub, centre[-1] * mode, 250) for mode in (1, 1.34, 1.79, 2.37, 2.9))
    return (0.5 * rub + dsp.unit(singing)) * dsp.swell(count, 0.3)


def horn(rng, length, pitch):
    """A rubber bulb horn, which scoops up to its note."""
    count = dsp.samples(length)
    note = dsp.glide(pitch, count) * (1 - 0.14 * dsp.decay(count, 0.12)) * (1 + 0.004 * dsp.wander(rng, count, 40))
    reed = dsp.harmonics(note, lambda number, frequency:
                         (0.4 + 2 / (1 + ((frequency - 1500) / 500) ** 2)) / number, top=6000)
    return dsp.soften(reed, attack=0.012, release=0.04)


INSTRUMENTS = {instrument.__name__: instrument for instrument in (engine, motor, creak, squeak, grind, blade, horn)}
