"""Ogg Vorbis in and out."""

import io
import subprocess
import tempfile
import zlib
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from . import dsp

CONTENT = Path(__file__).resolve().parents[3] / "content"


def run(*command, feed=None):
    """The output of a program that must succeed."""
    result = subprocess.run(list(map(str, command)), input=feed, capture_output=True, check=False)
    if result.returncode:
        raise OSError(f"{command[0]} failed: {(result.stderr or result.stdout).decode().strip()}")
    return result.stdout


def encode(sound, signal):
    wave = io.BytesIO()
    wavfile.write(wave, dsp.RATE, signal.T.astype(np.float32))
    serial = zlib.crc32(sound.name.encode()) >> 1  # the encoder would pick one at random
    quality = 4 if sound.role == "music" else 5
    return run("oggenc", "--quiet", "--quality", quality, "--serial", serial, "-", feed=wave.getvalue())


def decode(ogg):
    """The samples, one row a channel."""
    with tempfile.NamedTemporaryFile(suffix=".ogg") as file:  # from a pipe, the decoder cannot tell the length
        Path(file.name).write_bytes(ogg)
        _, frames = wavfile.read(io.BytesIO(run("oggdec", "--quiet", "--output", "-", file.name)))
    return np.atleast_2d(frames.T) / 32768


def read(sound):
    return decode(sound.output.read_bytes())
