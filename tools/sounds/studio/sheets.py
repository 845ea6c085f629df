"""Contact sheets of spectrograms: time across, pitch upwards by octaves, the waveform's outline below."""

import numpy as np
from scipy import ndimage, signal

from . import dsp, files

COLUMNS, ROWS = 6, 6
WIDTH, HEIGHT, OUTLINE, CAPTION, GAP = 320, 150, 24, 20, 6
DEPTH = 55  # dB from the brightest colour to black
COLOURS = np.array([(0, 0, 0), (50, 15, 100), (180, 50, 110), (250, 150, 50), (255, 255, 210)])


def _spectrogram(sound):
    window = 1024
    padded = np.pad(sound, window // 2)
    starts = np.linspace(0, len(sound) - 1, WIDTH).astype(int)
    frames = padded[starts[:, None] + np.arange(window)] * signal.get_window("hann", window)
    spectra = np.abs(np.fft.rfft(frames, 8 * window))
    pitches = np.geomspace(dsp.HIGHEST, 50, HEIGHT)
    rows = spectra[:, (pitches * 8 * window / dsp.RATE).astype(int)].T * np.sqrt(pitches)[:, None]
    return 1 + 20 * np.log10(rows / rows.max() + 1e-9) / DEPTH


def _outline(sound):
    peaks = ndimage.maximum_filter1d(np.abs(sound), len(sound) // WIDTH + 1)
    peaks = peaks[np.linspace(0, len(sound) - 1, WIDTH).astype(int)] / peaks.max()
    return 0.7 * (np.linspace(1, 0, OUTLINE)[:, None] < peaks)


def _sheet(sounds, path):
    across, down = WIDTH + GAP, CAPTION + HEIGHT + OUTLINE + GAP
    heat = np.zeros((ROWS * down, COLUMNS * across))
    captions = []
    for index, sound in enumerate(sounds):
        mono = files.read(sound).mean(axis=0)
        top, left = index // COLUMNS * down, index % COLUMNS * across
        heat[top + CAPTION:top + down - GAP, left:left + WIDTH] = np.vstack([_spectrogram(mono), _outline(mono)])
        captions.append(f"drawtext=font=Carlito:fontsize=17:fontcolor=white:x={left}:y={top + 2}"
                        f":text='{sound.name}  {len(mono) / dsp.RATE:.2f} s'")
    stops = np.linspace(0, 1, len(COLOURS))
    pixels = np.dstack([np.interp(heat, stops, channel) for channel in COLOURS.T]).astype(np.uint8)
    files.run("ffmpeg", "-y", "-f", "rawvideo", "-pixel_format", "rgb24", "-video_size",
              f"{COLUMNS * across}x{ROWS * down}", "-i", "-", "-vf", ",".join(captions), path,
              feed=pixels.tobytes())


def write(sounds, folder):
    folder.mkdir(parents=True, exist_ok=True)
    each = COLUMNS * ROWS
    for number, first in enumerate(range(0, len(sounds), each), 1):
        _sheet(sounds[first:first + each], folder / f"sounds-{number}.png")
