"""Making a sound meet its own beginning."""

import numpy as np

from . import dsp, files

STARTS_TRIED = 8


def close(signal, length):
    """Wraps whatever rings past the end round to the beginning."""
    loop = dsp.overlay((0, signal[start:start + length]) for start in range(0, len(signal), length))
    return np.pad(loop, (0, length - len(loop)))


def seam(loop):
    """The kink where the loop closes, over the sharpest one in the 50 ms around it."""
    reach = dsp.samples(0.025)
    kinks = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), 2))
    across = [reach - 2, reach - 1]
    return kinks[across].max() / max(np.delete(kinks, across).max(), dsp.gain(-70))


def encode(sound, loop):
    """The encoder errs differently at a file's two ends, so this cuts at several zeros and keeps the smoothest."""
    lead_in = np.abs(loop[:-dsp.samples(0.02):-1])
    takes = [files.encode(sound, np.roll(loop, 1 + shift))
             for shift in np.argsort(lead_in, kind="stable")[:STARTS_TRIED]]
    return min(takes, key=lambda take: seam(files.decode(take)[0]))
