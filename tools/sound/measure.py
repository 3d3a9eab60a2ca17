#!/usr/bin/python3
"""Prints what can be checked of a clip without listening: length, loudness, peak, the jump at
a loop's seam, the envelope (level per tenth of the clip) and the spectral centroid.
Usage: measure.py CLIP.wav|CLIP.ogg ... (Ogg files are decoded with oggdec)."""
import array
try:
    import audioop
except ImportError:  # Python 3.13 on
    import pcmops as audioop
import cmath
import math
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import loudness_db, peak  # noqa: E402


def read(path):
    if path.endswith('.ogg'):
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, 'x.wav')
            subprocess.run(['oggdec', '-Q', '-o', wav, path], check=True)
            return read(wav)
    with wave.open(path, 'rb') as w:
        return w.getnchannels(), w.getframerate(), w.readframes(w.getnframes())


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    tw = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + tw[k] for k in range(n // 2)] + [even[k] - tw[k] for k in range(n // 2)]


def centroid(mono, rate, size=2048):
    """Power-weighted mean frequency over the clip's frames (Hann window)."""
    s = array.array('h', mono)
    num = den = 0.0
    hann = [0.5 - 0.5 * math.cos(2 * math.pi * i / size) for i in range(size)]
    hops = range(0, max(1, len(s) - size), size) if len(s) < 20 * size else range(0, len(s) - size, len(s) // 20)
    for at in hops:
        frame = [(s[at + i] if at + i < len(s) else 0) * hann[i] for i in range(size)]
        spectrum = fft(frame)
        for k in range(1, size // 2):
            p = abs(spectrum[k]) ** 2
            num += p * k * rate / size
            den += p
    return num / den if den else 0.0


def describe(path):
    channels, rate, pcm = read(path)
    mono = audioop.tomono(pcm, 2, 0.5, 0.5) if channels == 2 else pcm
    frames = len(mono) // 2
    s = array.array('h', mono)
    tenth = max(1, frames // 10)
    env = [audioop.rms(mono[i * 2 * tenth:(i + 1) * 2 * tenth], 2) / 32768 for i in range(10)]
    diffs = sorted(abs(s[i + 1] - s[i]) for i in range(0, frames - 1, max(1, frames // 20000)))
    seam = abs(s[0] - s[-1])
    return dict(name=os.path.basename(path), seconds=round(frames / rate, 3), loudness=round(loudness_db(pcm, channels), 2),
                peak_db=round(20 * math.log10(max(1e-9, peak(pcm))), 2), seam=seam, p99_step=diffs[int(len(diffs) * 0.99)],
                envelope=' '.join(f'{20 * math.log10(max(e, 1e-5)):.0f}' for e in env),
                centroid_hz=round(centroid(mono, rate)))


if __name__ == '__main__':
    for p in sys.argv[1:]:
        print(describe(p))
