"""The last steps for every sound: its ends or its loop, its loudness, its peaks."""

import numpy as np
from scipy import ndimage

from . import dsp, loops, loudness
from .recipes import ROLES

FILE_CEILING = dsp.gain(-2)  # leaves room for the encoder's overshoot
PLAYED_CEILING = dsp.gain(-7)  # leaves room for the rest of the mix
MOST_LIMITING = 8  # dB; a sound that needs more stays quieter instead


def target(sound):
    """How loud the file should be. A sound with several callers is levelled midway between them."""
    volume = np.sqrt(min(sound.volumes) * max(sound.volumes))
    return ROLES[sound.role] + sound.trim - dsp.decibels(volume)


def _trim_tail(signal):
    level = np.abs(np.atleast_2d(signal)).max(axis=0)
    end = np.flatnonzero(level > level.max() * dsp.gain(-48))[-1]
    ended = dsp.soften(signal[..., :end], attack=0.0005, release=min(0.1, end / dsp.RATE / 4))
    # A breath of silence takes the encoder's pre-echo, which would otherwise be cut off with a tick.
    return dsp.overlay([(dsp.samples(0.004), ended)])


def _limit(signal, ceiling):
    window = dsp.samples(0.006)
    needed = ceiling / np.maximum(np.abs(np.atleast_2d(signal)).max(axis=0), ceiling)
    held = ndimage.minimum_filter1d(needed, window + 1, mode="wrap")
    return signal * ndimage.uniform_filter1d(held, window, mode="wrap")


def _level(sound, signal):
    ceiling = min(FILE_CEILING, PLAYED_CEILING / max(sound.volumes))
    most = ceiling * dsp.gain(MOST_LIMITING) / np.abs(signal).max()
    gain, levelled = 1.0, signal
    for _ in range(5):  # limiting costs some loudness, which the next round makes up
        gain = min(most, gain * dsp.gain(target(sound) - loudness.in_role(levelled, sound.role)))
        levelled = _limit(signal * gain, ceiling)
    return levelled


def finish(sound, signal):
    signal = dsp.lowpass(dsp.highpass(dsp.together(signal, np.zeros(signal.shape[-1] + 4096)), 45), 13000)
    signal = loops.close(signal, dsp.samples(sound.loop)) if sound.loop else _trim_tail(signal)
    return _level(sound, signal / np.abs(signal).max() / 100)
