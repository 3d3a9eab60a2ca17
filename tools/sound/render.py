"""Music rendered from our note sequences: fluidsynth plays the MIDI with a General MIDI
soundfont, the sound that rings on past the loop's end is folded back onto its start (so the
last sample runs into the first as it would in an endless play), the level is normalised and
oggenc writes Ogg Vorbis. Rendered files are kept in a cache folder by a hash of everything
that makes them, so an unchanged track is copied rather than rendered again."""
import hashlib
import os
import shutil
import subprocess
import tempfile
import wave

import compose
from level import audioop
from level import normalise_pcm

RATE = 44100
TAIL_SECONDS = 4
GAIN = 0.4


class Renderer:
    def __init__(self, fluidsynth, oggenc, soundfont, cache):
        self.fluidsynth, self.oggenc, self.soundfont, self.cache = fluidsynth, oggenc, soundfont, cache
        here = os.path.dirname(os.path.abspath(__file__))
        self.recipe = b''.join(open(os.path.join(here, f), 'rb').read() for f in ('render.py', 'level.py', 'midi.py'))
        sf = os.stat(soundfont)
        self.recipe += f'{os.path.realpath(soundfont)} {sf.st_size} {sf.st_mtime_ns}'.encode()
        os.makedirs(cache, exist_ok=True)

    def track(self, name, target_db, out_path):
        """Writes the track to out_path; returns True when it had to be rendered now."""
        midi = compose.midi_for(name)
        key = hashlib.sha1(self.recipe + midi + f'{target_db}'.encode()).hexdigest()[:16]
        cached = os.path.join(self.cache, f'{name}-{key}.ogg')
        rendered = not os.path.exists(cached)
        if rendered:
            self._render(name, midi, target_db, cached)
            for old in os.listdir(self.cache):  # earlier versions of this track
                if old.startswith(name + '-') and old != os.path.basename(cached):
                    os.remove(os.path.join(self.cache, old))
        tmp = out_path + '.tmp'
        shutil.copyfile(cached, tmp)
        os.replace(tmp, out_path)
        return rendered

    def _render(self, name, midi, target_db, cached):
        frames = round(compose.seconds_per_loop(name) * RATE)
        with tempfile.TemporaryDirectory(prefix='brisora-music-') as tmp:
            mid, raw, wav = (os.path.join(tmp, n) for n in ('song.mid', 'raw.wav', 'loop.wav'))
            with open(mid, 'wb') as fh:
                fh.write(midi)
            subprocess.run([self.fluidsynth, '-n', '-i', '-q', '-g', str(GAIN), '-r', str(RATE), '-O', 's16',
                            '-T', 'wav', '-F', raw, self.soundfont, mid], check=True, stdout=subprocess.DEVNULL)
            with wave.open(raw, 'rb') as w:
                channels = w.getnchannels()
                pcm = w.readframes(w.getnframes())
            pcm = fold(pcm, channels, frames, TAIL_SECONDS * RATE)
            pcm = normalise_pcm(pcm, channels, target_db)
            with wave.open(wav, 'wb') as w:
                w.setnchannels(channels)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(pcm)
            part = cached + '.part'
            subprocess.run([self.oggenc, '-Q', '-q', '5', '-s', '1', '-o', part, wav], check=True)
            os.replace(part, cached)


def fold(pcm, channels, frames, tail):
    """The first `frames` of the render with what sounds after them added onto the start."""
    step = 2 * channels
    want = (frames + tail) * step
    pcm = pcm[:want] + b'\0' * max(0, want - len(pcm))
    body, rest = pcm[:frames * step], pcm[frames * step:]
    return audioop.add(body[:len(rest)], rest, 2) + body[len(rest):]
