"""Notes played on the General MIDI sound font."""

import struct
import tempfile
from pathlib import Path

import numpy as np

from .. import dsp, files, values

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "organ": 19, "guitar": 24, "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48,
    "choir": 52, "trumpet": 56, "trombone": 57, "tuba": 58, "muted": 59, "horns": 60, "brass": 61,
    "bassoon": 70, "clarinet": 71, "flute": 73,
}
DRUMS = {"snare": 38, "cymbal": 49, "tambourine": 54, "cowbell": 56, "vibraslap": 58, "triangle": 81}
DRUM_CHANNEL = 9
TICKS_A_SECOND = 960
LONGEST_RING = 1.2  # seconds after the last note, by when even a harp has been damped


def _synthesise(write_midi):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        write_midi(midi)
        files.run("fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--sample-rate", dsp.RATE,
                  "-o", "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        stereo = np.fromfile(raw, np.float32).reshape(-1, 2).T.astype(float)
    level = np.abs(stereo).max(axis=0)
    heard = np.flatnonzero(level > level.max() * dsp.gain(-60))
    return stereo[:, heard[0]:heard[-1]]


def _play(channel, program, keys):
    """Plays (start, length, key) triples, in mono."""
    events = [(0, bytes([0xC0 | channel, program]))]
    for start, length, key in keys:
        events += [(start, bytes([0x90 | channel, key, 100])), (start + length, bytes([0x80 | channel, key, 0]))]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + LONGEST_RING, b"\xff\x2f\x00"))

    track, now = b"", 0
    for time, message in events:
        wait = round(time * TICKS_A_SECOND) - now
        now += wait
        track += bytes([0x80 | wait >> 7, wait & 0x7F]) + message
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_SECOND // 2, b"MTrk", len(track))
    played = _synthesise(lambda path: path.write_bytes(header + track)).mean(axis=0)
    left = events[-1][0] - dsp.clock(len(played))
    return (played * np.minimum(left / LONGEST_RING, 1) ** 2)[left > 0]


def notes(_rng, instrument, tune, step=0.12, hold=0.9):
    """A tune such as "C5 E5:2 - C5+G5:4": `:` gives a length in steps, `+` a chord, `-` a rest."""
    if instrument not in PROGRAMS:
        raise ValueError(f"the sound font has no '{instrument}'")
    keys, start = [], 0
    for word in tune.split():
        chord, _, steps = word.partition(":")
        length = float(steps or 1) * step
        if chord != "-":
            keys += [(start, length * hold, values.note_number(name)) for name in chord.split("+")]
        start += length
    return _play(0, PROGRAMS[instrument], keys)


def drum(_rng, name):
    """One hit on one of the DRUMS."""
    if name not in DRUMS:
        raise ValueError(f"the sound font has no '{name}'")
    return _play(DRUM_CHANNEL, 0, [(0, 1, DRUMS[name])])


def score(path):
    """A whole piece written in ABC, in stereo."""
    def convert(midi):
        report = files.run("abc2midi", path, "-o", midi).decode()
        complaints = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
        if complaints:
            raise ValueError(f"{path.name}: {complaints[0]}")
    return _synthesise(convert)


INSTRUMENTS = {"notes": notes, "drum": drum}
