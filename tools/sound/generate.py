#!/usr/bin/python3
"""Makes a clip for every entry of resources/Sound/SoundList.json in resources/Sound/Clips:
effects synthesised into 16-bit mono WAV, music rendered from our note sequences into Ogg
Vorbis (see render.py). Without the renderer (no --render) every music entry gets a short
synthesised loop as <name>.wav instead, which the game plays in place of the missing Ogg file.
Every clip is normalised to its class's loudness ("loudness" in the list). Deterministic.
Usage: generate.py RESOURCES [--render FLUIDSYNTH OGGENC SOUNDFONT CACHE]"""
import json
import os
import random
import sys
import time
import wave
from concurrent.futures import ThreadPoolExecutor

RATE = 44100
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from effects import effect  # noqa: E402
from level import normalise, to_pcm  # noqa: E402
from music import loop  # noqa: E402

STAND_IN_SECONDS = 8.0


def write_wav(path, samples):
    tmp = path + '.tmp'
    with wave.open(tmp, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(to_pcm(samples))
    os.replace(tmp, path)


def remove(path):
    if os.path.exists(path):
        os.remove(path)


def make_effects(entries, out, target):
    for e in entries:
        samples = effect(e['name'], e.get('length') or 0.3, random.Random(e['name']))
        write_wav(os.path.join(out, e['name'] + '.wav'), normalise(samples, target))


def stand_in_music(entries, out, target):
    for e in entries:
        stem = os.path.splitext(os.path.join(out, os.path.basename(e['file'])))[0]
        write_wav(stem + '.wav', normalise(loop(e['name'], STAND_IN_SECONDS, random.Random(e['name'])), target))
        remove(stem + '.ogg')


def render_music(entries, out, target, tools):
    from render import Renderer
    renderer = Renderer(*tools)
    start = time.monotonic()

    def one(e):
        path = os.path.join(out, os.path.basename(e['file']))
        rendered = renderer.track(e['name'], target, path)
        remove(os.path.splitext(path)[0] + '.wav')
        return rendered

    with ThreadPoolExecutor(max_workers=min(len(entries), os.cpu_count() or 1, 6)) as pool:
        rendered = sum(pool.map(one, entries))
    print(f'music: {rendered} rendered, {len(entries) - rendered} from the cache, '
          f'{time.monotonic() - start:.1f} s')


def main():
    resources = sys.argv[1]
    tools = sys.argv[3:7] if len(sys.argv) >= 7 and sys.argv[2] == '--render' else None
    out = os.path.join(resources, 'Sound', 'Clips')
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(resources, 'Sound', 'SoundList.json'), encoding='utf-8') as fh:
        doc = json.load(fh)
    levels = doc['loudness']
    music = [e for e in doc['data'] if e.get('loop')]
    start = time.monotonic()
    make_effects([e for e in doc['data'] if not e.get('loop')], out, levels['effects'])
    print(f'effects: {len(doc["data"]) - len(music)} synthesised, {time.monotonic() - start:.1f} s')
    if tools:
        render_music(music, out, levels['music'], tools)
    else:
        stand_in_music(music, out, levels['music'])
        print('music: no renderer, short synthesised loops instead')


if __name__ == '__main__':
    main()
