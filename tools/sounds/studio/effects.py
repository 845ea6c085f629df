"""What a line can be sent through, after a `|`."""

import numpy as np
from scipy import signal

from . import dsp

# name: (seconds of ring, brightness in Hz, level of the reflections in dB)
ROOMS = {
    "close": (0.25, 6000, -14),
    "outdoors": (0.7, 3500, -17),
    "forest": (1.2, 4500, -14),
    "hall": (1.4, 4000, -10),
    "cave": (1.9, 2500, -9),
    "dream": (2.2, 9000, -7),
    "distant": (2.0, 2200, 0),
}


def room(sound, name):
    """The reflections of one of the ROOMS."""
    if name not in ROOMS:
        raise ValueError(f"unknown room '{name}'")
    ring, brightness, level = ROOMS[name]
    count = dsp.samples(ring)
    noise = np.random.default_rng(count).standard_normal(sound.shape[:-1] + (count,))
    tail = (dsp.lowpass(noise, brightness / 3) * dsp.decay(count, ring)
            + dsp.lowpass(noise, brightness) * dsp.decay(count, ring / 2))
    tail = dsp.soften(dsp.highpass(tail, 150), attack=0.02)
    wet = signal.fftconvolve(sound, tail, axes=-1)
    wet *= dsp.gain(level) * np.sqrt(np.sum(sound ** 2) / np.sum(wet ** 2))
    return dsp.overlay([(0, sound), (dsp.samples(ring / 100), wet)])


def echo(sound, delay, feedback=0.35):
    """Four repeats, each weaker and duller."""
    repeats = [sound]
    for _ in range(4):
        repeats.append(dsp.lowpass(repeats[-1], 5000) * feedback)
    return dsp.overlay((dsp.samples(delay * index), repeat) for index, repeat in enumerate(repeats))


def fade(sound, curve):
    """Follows a curve of gains, such as 0>1>1>0."""
    return sound * dsp.line(curve, sound.shape[-1])


def tremolo(sound, rate, depth=0.7):
    """Throbs `rate` times a second."""
    return sound * (1 - depth * (1 + dsp.sine(dsp.glide(rate, sound.shape[-1]))) / 2)


def drive(sound, amount):
    """Saturates: 2 thickens, 10 growls."""
    return np.tanh(amount * sound / np.abs(sound).max())


def speed(sound, curve):
    """Plays it like a tape at another speed, which may change along the way."""
    count = len(sound)
    arrival = np.cumsum(1 / dsp.glide(curve, count))
    return np.interp(np.arange(arrival[-1]), arrival, sound)


def wah(sound, centre):
    """A moving resonance, like a mute waved before a trumpet."""
    centres = dsp.glide(centre, len(sound))
    return dsp.sculpt(sound, lambda frequencies, at: 1 / (1 + 6 * np.log2(frequencies / centres[at]) ** 2))


def reverse(sound):
    """Backwards: a ring becomes a gathering."""
    return sound[..., ::-1]


EFFECTS = {effect.__name__: effect for effect in (
    room, echo, fade, tremolo, drive, speed, wah, reverse, dsp.lowpass, dsp.highpass)}
