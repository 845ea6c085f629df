"""Plays a recipe's lines and adds them up."""

import zlib
from functools import partial

import numpy as np

from . import dsp, loudness, values
from .effects import EFFECTS
from .instruments import INSTRUMENTS, sampled
from .recipes import blame

BED_OVERLAP = 0.4  # seconds by which a loop's bed runs over into its own beginning


def _arguments(tokens, rng, progress):
    pairs = [token.rpartition("=") for token in tokens]
    return ([values.value(text, rng, progress) for key, _, text in pairs if not key],
            {key: values.value(text, rng, progress) for key, _, text in pairs if key})


def _instrument(name, recipe, book, rng):
    if name in INSTRUMENTS:
        return partial(INSTRUMENTS[name], rng)
    if name == "score":
        return lambda file: sampled.score(recipe.folder / file)
    if name in book and book[name].is_part:
        return partial(mix, book[name], book, salt=rng.integers(1 << 32))
    raise ValueError(f"unknown instrument or part '{name}'")


def _through(sound, calls, rng, progress=0.0):
    for name, *tokens in calls:
        if name not in EFFECTS:
            raise ValueError(f"unknown effect '{name}'")
        arguments, options = _arguments(tokens, rng, progress)
        sound = EFFECTS[name](sound, *arguments, **options)
    return sound


def _play(line, recipe, book, rng, progress=0.0, length=()):
    (name, *tokens), *effects = line.calls
    arguments, options = _arguments(tokens, rng, progress)
    sound = _instrument(name, recipe, book, rng)(*length, *arguments, **options)
    sound = _through(sound, effects, rng, progress)
    # Every instrument is made equally loud first, so that a line's level means the same for all.
    return sound * dsp.gain(values.value(line.level, rng, progress) - loudness.loudest(sound, 0.1))


def _bed(line, recipe, book, rng):
    if not recipe.loop:
        raise ValueError("only a loop can have a bed")
    length = recipe.loop + BED_OVERLAP
    sound = _play(line, recipe, book, rng, length=(length,))[:dsp.samples(length)]
    time = dsp.clock(len(sound))
    return sound * np.sqrt(np.clip(np.minimum(time, length - time) / BED_OVERLAP, 0, 1))


def _layer(line, recipe, book, rng):
    if line.when == "bed":
        return _bed(line, recipe, book, rng)
    starts = values.times(line.when, rng)
    return dsp.overlay((dsp.samples(start), _play(line, recipe, book, rng, progress))
                       for start, progress in zip(starts, np.linspace(0, 1, len(starts))))


def mix(recipe, book, salt=0):
    """The recipe's signal. Chance is seeded by its name and the line's position, so it never varies."""
    total = np.zeros(1)
    for index, line in enumerate(recipe.lines):
        rng = np.random.default_rng([zlib.crc32(recipe.name.encode()), index, salt])
        with blame(line.place):
            if line.when:
                total = dsp.together(total, _layer(line, recipe, book, rng))
            else:
                total = _through(total, line.calls, rng)
    return total
