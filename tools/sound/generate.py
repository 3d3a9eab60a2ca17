#!/usr/bin/python3
"""Synthesises a clip for every entry of resources/Sound/SoundList.json into
resources/Sound/Clips/<name>.wav (16-bit mono, 44.1 kHz): short effects shaped by the name's
words, music loops built from whole bars so that the last sample runs into the first.
Deterministic: no randomness beyond a fixed-seed generator. Usage: generate.py RESOURCES."""
import array
import json
import math
import os
import random
import sys
import wave

RATE = 44100
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from effects import effect  # noqa: E402
from music import loop  # noqa: E402


def write_wav(path, samples):
    data = array.array('h', (max(-32767, min(32767, int(s * 32767))) for s in samples))
    if sys.byteorder == 'big':
        data.byteswap()
    tmp = path + '.tmp'
    with wave.open(tmp, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
    os.replace(tmp, path)


def main():
    resources = sys.argv[1]
    out = os.path.join(resources, 'Sound', 'Clips')
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(resources, 'Sound', 'SoundList.json'), encoding='utf-8') as fh:
        entries = json.load(fh)['data']
    for e in entries:
        rng = random.Random(e['name'])
        seconds = e.get('length') or (4.0 if e.get('loop') else 0.3)
        samples = loop(e['name'], seconds, rng) if e.get('loop') else effect(e['name'], seconds, rng)
        write_wav(os.path.join(out, e['name'] + '.wav'), samples)


if __name__ == '__main__':
    main()
