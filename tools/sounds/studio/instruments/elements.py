"""Air, water, fire and earth."""

import numpy as np

from .. import dsp


def air(rng, length, pitch, width=1.5):
    """A steady rush: steam when high, a rumble when low."""
    count = dsp.samples(length)
    return dsp.soften(dsp.band(rng, dsp.glide(pitch, count), width) * (1 + 0.25 * dsp.wander(rng, count, 11)))


def whoosh(rng, length, pitch, crest=0.5):
    """Something passing through the air."""
    count = dsp.samples(length)
    centre = dsp.glide(pitch, count)
    return (dsp.band(rng, centre, 1.6) + 0.6 * dsp.band(rng, centre * 1.3, 0.25)) * dsp.swell(count, crest)


def puff(rng, length, pitch):
    """A burst of air that dies away."""
    count = dsp.samples(length)
    return dsp.soften(dsp.band(rng, dsp.glide(pitch, count), 1.8) * dsp.decay(count, length * 1.4), attack=0.006)


def wind(rng, length, pitch=450, howl=0.3):
    """Slow gusts; `howl` is how much they whistle."""
    count = dsp.samples(length)
    gust = dsp.wander(rng, count, 0.45) + 0.3 * dsp.wander(rng, count, 1.7)
    centre = dsp.glide(pitch, count) * 2 ** (0.45 * gust)
    whistling = dsp.band(rng, centre * 1.2, 0.1) + 0.5 * dsp.band(rng, centre * 1.9, 0.08)
    return dsp.soften((dsp.band(rng, centre, 2.2) + howl * whistling) * 2 ** (0.7 * gust))


def rustle(rng, length, pitch=3500):
    """Leaves, cloth or paper."""
    count = dsp.samples(length)
    grains = dsp.unit(dsp.resonate(dsp.crackle(rng, count, 900), pitch, 0.9))
    return dsp.soften((dsp.band(rng, np.full(count, pitch), 2) + grains) * 3 ** dsp.wander(rng, count, 22))


def crunch(rng, length, pitch, rate=300):
    """Splintering wood or cracking ice: `rate` small breaks a second."""
    count = dsp.samples(length)
    breaks = sum(dsp.resonate(dsp.crackle(rng, count, dsp.glide(rate, count) / 2), pitch * mode, 7)
                 for mode in (0.6, 1, 1.7, 2.6))
    return dsp.soften(np.tanh(dsp.unit(breaks) / 4), attack=0.001, release=length / 3)


def drip(rng, pitch, ring=0.1):
    """One bubble, whose note rises as it surfaces."""
    count = dsp.samples(ring)
    rising = dsp.glide((pitch, pitch * rng.uniform(1.4, 2.4)), count)
    return dsp.soften(dsp.sine(rising) * dsp.decay(count, ring * 1.2), attack=0.001, release=ring / 4)


def bubbles(rng, length, pitch, rate=20, octaves=0.7):
    """Many bubbles, the small ones shorter and weaker."""
    count = dsp.samples(length)
    pitches = dsp.glide(pitch, count)

    def bubble(at):
        size = 2 ** rng.uniform(-octaves, octaves)
        note = pitches[at] / size
        return at, drip(rng, note, 2.4 / np.sqrt(note)) * np.sqrt(size) * dsp.gain(rng.uniform(-16, 0))
    return dsp.overlay(map(bubble, dsp.beats(rng, dsp.glide(rate, count), jitter=0.9)))


def water(rng, length, pitch=900, rush=0.4):
    """Running water: a brook with little `rush`, a weir with much."""
    spray = air(rng, length, np.multiply(pitch, 1.8), width=3.5)
    return dsp.together(dsp.unit(bubbles(rng, length, pitch, rate=220, octaves=1.4)), rush * spray)


def splash(rng, length, pitch=900):
    """Something falling into water."""
    spray = puff(rng, length, (pitch * 1.5, pitch * 4, pitch * 3))
    drops = dsp.unit(bubbles(rng, length, (pitch, pitch * 1.6), rate=(260, 25), octaves=1.3))
    return dsp.together(spray, 0.45 * drops * dsp.decay(len(drops), length * 2), 2 * drip(rng, pitch / 5, 0.25))


def fire(rng, length, pitch=300, sparks=0.5):
    """Flickering flames and their crackle."""
    count = dsp.samples(length)
    flicker = dsp.wander(rng, count, 13)
    roar = dsp.band(rng, dsp.glide(pitch, count) * 2 ** (0.4 * flicker), 2.6) * (1 + 0.5 * flicker)
    breath = 0.15 * dsp.band(rng, np.full(count, 3500), 2) * (1 + 0.7 * flicker)
    return dsp.soften(roar + breath + sparks * dsp.unit(crunch(rng, length, 2400, rate=28)))


def boom(rng, length, pitch=70):
    """An explosion: a crack that darkens into a roll."""
    count = dsp.samples(length)
    blast = dsp.band(rng, pitch * (2.2 + 22 * dsp.decay(count, length / 2)), 3.2)
    blast *= dsp.decay(count, length * 1.2) * (1 + 0.45 * dsp.wander(rng, count, 24))
    shock = dsp.sine(pitch * (0.7 + 1.5 * dsp.decay(count, 0.25))) * dsp.decay(count, length / 2)
    return dsp.soften(np.tanh(0.8 * blast + 1.3 * shock), attack=0.001, release=length / 3)


def thunder(rng, length, pitch=160):
    """A long uneven roll."""
    count = dsp.samples(length)
    lurch = dsp.wander(rng, count, 5) + 0.7 * dsp.wander(rng, count, 19)
    roll = dsp.band(rng, dsp.glide((pitch * 3, pitch, pitch * 0.7), count) * 2 ** (0.4 * lurch), 2.6)
    return dsp.soften(roll * 2 ** lurch * dsp.decay(count, length * 2), release=length / 2)


INSTRUMENTS = {instrument.__name__: instrument for instrument in (
    air, whoosh, puff, wind, rustle, crunch, drip, bubbles, water, splash, fire, boom, thunder)}
