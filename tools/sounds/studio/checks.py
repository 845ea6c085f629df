"""The figures of a rendered sound, and what counts as a fault."""

from dataclasses import dataclass

import numpy as np

from . import dsp, files, loops, loudness, master
from .recipes import Recipe

MOST_BYTES = 15_000_000


@dataclass
class Figures:
    sound: Recipe
    seconds: float
    loudness: float  # LUFS, of the file
    peak: float  # dBFS, of the file
    ends: float  # dBFS, the larger of the first and the last sample
    seam: float  # up to 1, the join is as smooth as its surroundings

    @property
    def heard(self):
        return [self.loudness + dsp.decibels(volume) for volume in self.sound.volumes]

    @property
    def heard_peak(self):
        return self.peak + dsp.decibels(max(self.sound.volumes))


def measure(sound):
    signal = files.read(sound)
    return Figures(sound, seconds=signal.shape[-1] / dsp.RATE, loudness=loudness.in_role(signal, sound.role),
                   peak=dsp.decibels(np.abs(signal).max()), ends=dsp.decibels(np.abs(signal[:, [0, -1]]).max()),
                   seam=loops.seam(signal[0]))


def sound_faults(figures):
    sound = figures.sound
    miss = figures.loudness - master.target(sound)
    faults = {
        f"is {miss:+.1f} dB off its level": abs(miss) > 2,
        "is clipped": figures.peak > -0.1,
        "leaves no room for the rest of the mix": figures.heard_peak > -5,
        "clicks at an end": not sound.loop and figures.ends + dsp.decibels(max(sound.volumes)) > -46,
        "has a seam": sound.loop and figures.seam > 1,
        "is not as long as its loop": sound.loop and dsp.samples(figures.seconds) != dsp.samples(sound.loop),
    }
    return [f"{sound.name} {fault}" for fault, found in faults.items() if found]


def file_faults(sounds):
    wanted = {sound.output for sound in sounds}
    present = set(files.CONTENT.rglob("*.ogg"))
    faults = [f"{path} has not been rendered" for path in sorted(wanted - present)]
    faults += [f"{path} has no recipe" for path in sorted(present - wanted)]
    if sum(path.stat().st_size for path in present) > MOST_BYTES:
        faults.append(f"the sounds take more than {MOST_BYTES / 1e6:g} MB")
    return faults
