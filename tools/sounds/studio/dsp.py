"""Signal basics. A signal is an array whose last axis is time; a curve is a number or a tuple of them."""

import numpy as np
from scipy import signal

RATE = 44100
HIGHEST = 16000  # Hz; no partial is made above it


def samples(seconds):
    return round(seconds * RATE)


def clock(count):
    return np.arange(count) / RATE


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def line(curve, count):
    """The curve's evenly spaced points, joined by straight lines."""
    points = np.atleast_1d(curve)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def glide(curve, count):
    """Like `line`, but even in pitch."""
    return np.exp(line(np.log(curve), count))


def turns(frequency):
    """How many cycles have passed at each sample."""
    return np.cumsum(frequency) / RATE


def sine(frequency):
    return np.sin(2 * np.pi * turns(frequency))


def harmonics(pitch, weight, top=8000):
    """The harmonics of a moving pitch; `weight(number, frequency)` gives each one's strength."""
    phase = 2 * np.pi * turns(pitch)
    return sum(weight(number, number * pitch) * np.clip(10 - 10 * number * pitch / top, 0, 1)
               * np.sin(number * phase + 0.05 * number ** 2)  # spread phases keep the peaks low
               for number in range(1, int(top / pitch.min()) + 1))


def wander(rng, count, rate):
    """A smooth random movement between -1 and 1 that turns about `rate` times a second."""
    position = clock(count) * rate
    points = rng.uniform(-1, 1, int(position[-1]) + 2)
    index = position.astype(int)
    ease = (1 - np.cos(np.pi * (position - index))) / 2
    return points[index] * (1 - ease) + points[index + 1] * ease


def beats(rng, rate, jitter=0.0):
    """The samples at which something repeats, given its rate at every sample. Jitter 1 is no rhythm at all."""
    passed = turns(rate)
    marks = np.arange(np.ceil(passed[-1]))
    marks[1:] += rng.uniform(-jitter, jitter, len(marks) - 1)
    return np.searchsorted(passed, marks[marks < passed[-1]])


def decay(count, ring):
    """Falls by 60 dB in `ring` seconds."""
    return np.exp(-6.9 * clock(count) / ring)


def swell(count, crest=0.5):
    """Rises from nothing to its crest, a fraction of the way along, and dies away."""
    return np.sin(np.interp(np.linspace(0, 1, count), [0, crest, 1], [0, np.pi / 2, np.pi])) ** 2


def soften(sound, attack=0.01, release=0.04):
    """Rounds off both ends."""
    time = clock(sound.shape[-1])
    edge = np.minimum(np.minimum(time / attack, time[::-1] / release), 1)
    return sound * np.sin(edge * np.pi / 2) ** 2


def unit(sound):
    return sound / (np.sqrt(np.mean(sound ** 2)) + 1e-12)


def overlay(pieces):
    """Adds up (first sample, signal) pairs; the result is stereo if any of them is."""
    pieces = list(pieces)
    channels = max(piece.shape[:-1] for _, piece in pieces)
    total = np.zeros(channels + (max(start + piece.shape[-1] for start, piece in pieces),))
    for start, piece in pieces:
        total[..., start:start + piece.shape[-1]] += piece
    return total


def together(*sounds):
    return overlay((0, sound) for sound in sounds)


def lowpass(sound, cutoff):
    """Dulls everything above the cutoff."""
    return signal.sosfilt(signal.butter(2, cutoff, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff):
    """Thins everything below the cutoff."""
    return signal.sosfilt(signal.butter(2, cutoff, "highpass", fs=RATE, output="sos"), sound)


def resonate(sound, pitch, sharpness):
    return signal.lfilter(*signal.iirpeak(min(pitch, HIGHEST), sharpness, fs=RATE), sound)


def sculpt(sound, response):
    """A moving filter: `response(frequencies, at)` gives the gains at the sample positions `at`."""
    count, window = len(sound), 1024
    frequencies, times, spectrum = signal.stft(np.pad(sound, (0, window)), RATE, nperseg=window, noverlap=768)
    at = np.minimum((times * RATE).astype(int), count - 1)
    spectrum *= response(np.maximum(frequencies, 10)[:, None], at)
    return signal.istft(spectrum, RATE, nperseg=window, noverlap=768)[1][:count]


def band(rng, centre, width=1.0):
    """Noise around a moving centre, `width` octaves across."""
    def response(frequencies, at):
        octaves = np.log2(frequencies / centre[at])
        return np.exp(-2 * (octaves / width) ** 2) / np.sqrt(frequencies)
    return unit(sculpt(rng.standard_normal(len(centre)), response))


def crackle(rng, count, rate):
    """Scattered impulses, a few strong among many weak."""
    return (rng.random(count) < rate / RATE) * rng.uniform(-1, 1, count) ** 3
