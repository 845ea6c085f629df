"""Loudness in LUFS, with the ear's weighting of ITU-R BS.1770."""

import numpy as np
from scipy import ndimage, signal

from . import dsp

K_WEIGHTING = [[1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595],
               [1, -2, 1, 1, -1.989170, 0.989199]]


def _power(sound):
    # The channels are averaged: a mono sound comes from both speakers, so the two kinds compare fairly.
    return np.mean(np.atleast_2d(signal.sosfilt(K_WEIGHTING, sound)) ** 2, axis=0)


def _lufs(power):
    return 10 * np.log10(max(power, 1e-18)) - 0.691


def loudest(sound, seconds=0.2):
    """Of the loudest stretch of that length."""
    return _lufs(ndimage.uniform_filter1d(_power(sound), dsp.samples(seconds), mode="constant").max())


def average(sound):
    return _lufs(_power(sound).mean())


def in_role(sound, role):
    """Music and ambience are judged as a whole, everything else by its loudest moment."""
    return average(sound) if role in ("music", "ambience") else loudest(sound)
