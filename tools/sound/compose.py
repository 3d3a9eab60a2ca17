"""The music, written as note sequences: each song is a few eight-bar sections (chords, bass,
accompaniment, drums and a melody made of repeated and varied phrases), ending on a chord that
leads back to its first bar so that it loops."""
import random

from midi import Voice, song_bytes

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DRUMS = 9
KICK, RIM, SNARE, CLAP, HAT, OPEN_HAT, SHAKER, TAMBOURINE = 36, 37, 38, 39, 42, 46, 70, 54

# Each song: tempo, key (MIDI note of the tonic), scale, the chord degrees (0 = tonic) of its
# sections' bars, the order of sections, General MIDI programs, the accompaniment and drum style,
# and each voice's channel volume (balanced so the melody leads: the instruments differ in level).
SONGS = {
    'LobbyBGM': dict(
        bpm=112, key=65, scale=MAJOR,
        sections={'A': [0, 5, 3, 4, 0, 5, 1, 4], 'B': [3, 4, 2, 5, 3, 4, 0, 4]},
        form='AABA', lead=11, lead2=73, chords=4, bass=33, comp='stabs', drums='pop', swing=0.0,
        mix=dict(chords=47, bass=65, lead=127, lead2=60, drums=62)),
    'InGameBGM': dict(
        bpm=100, key=67, scale=MAJOR,
        sections={'A': [0, 3, 0, 4, 0, 3, 1, 4], 'B': [5, 3, 0, 4, 5, 1, 3, 4], 'C': [3, 4, 0, 5, 3, 4, 3, 4]},
        form='ABAC', lead=12, lead2=71, chords=24, bass=32, comp='arpeggio', drums='walk', swing=0.12,
        mix=dict(chords=118, bass=111, lead=119, lead2=92, drums=100)),
    'PlumBGM': dict(
        bpm=128, key=60, scale=MAJOR,
        sections={'A': [0, 4, 5, 3, 0, 4, 3, 4], 'B': [5, 3, 0, 4, 5, 3, 1, 4], 'C': [3, 3, 0, 0, 1, 1, 4, 4]},
        form='AABAC', lead=72, lead2=10, chords=45, bass=33, comp='offbeat', drums='dance', swing=0.0,
        mix=dict(chords=96, bass=101, lead=111, lead2=127, drums=87)),
    'Tower_LobbyBGM': dict(
        bpm=90, key=62, scale=MAJOR,
        sections={'A': [0, 4, 5, 3, 0, 4, 3, 4], 'B': [1, 4, 0, 5, 1, 4, 3, 4], 'C': [5, 2, 3, 0, 5, 2, 1, 4]},
        form='ABC', lead=8, lead2=46, chords=48, bass=32, comp='pad', drums='soft', swing=0.0,
        mix=dict(chords=69, bass=74, lead=90, lead2=80, drums=110)),
    'Tower_InGameBGM': dict(
        bpm=120, key=57, scale=MINOR,
        sections={'A': [0, 5, 2, 6, 0, 5, 3, 4], 'B': [3, 4, 0, 5, 3, 6, 4, 4]},
        form='AABA', lead=13, lead2=56, chords=7, bass=34, comp='stabs', drums='pop', swing=0.0,
        mix=dict(chords=65, bass=68, lead=127, lead2=83, drums=59)),
}


def seconds_per_loop(name):
    s = SONGS[name]
    return bars(s) * 4 * 60.0 / s['bpm']


def bars(song):
    return sum(len(song['sections'][k]) for k in song['form'])


def chord_tones(song, degree, octave):
    """The triad on a scale degree as MIDI notes from the given octave offset (in semitones)."""
    sc = song['scale']
    return [song['key'] + octave + sc[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


def scale_note(song, step):
    sc = song['scale']
    return song['key'] + sc[step % 7] + 12 * (step // 7)


def progression(song):
    return [d for k in song['form'] for d in song['sections'][k]]


def add_chords(song, v, prog):
    style = song['comp']
    for bar, d in enumerate(prog):
        t0 = bar * 4
        tones = chord_tones(song, d, -12)
        if style == 'pad':
            for n in tones:
                v.note(t0, 3.95, n, 62)
        elif style == 'stabs':
            for beat, length, vel in ((0, 1.4, 70), (1.5, 0.45, 58), (2.5, 1.4, 66)):
                for n in tones:
                    v.note(t0 + beat, length, n, vel)
        elif style == 'offbeat':
            for beat in (0.5, 1.5, 2.5, 3.5):
                for n in tones:
                    v.note(t0 + beat, 0.35, n + 12, 60)
        else:  # arpeggio: eighths up and down the chord
            pattern = [0, 1, 2, 3, 2, 1, 2, 1]
            ext = tones + [tones[0] + 12]
            for i, p in enumerate(pattern):
                v.note(t0 + i * 0.5 + (song['swing'] if i % 2 else 0), 0.5, ext[p], 64 if i % 2 else 74)


def add_bass(song, v, prog):
    for bar, d in enumerate(prog):
        t0 = bar * 4
        root = chord_tones(song, d, -24)[0]
        fifth = chord_tones(song, d, -24)[2]
        nxt = chord_tones(song, prog[(bar + 1) % len(prog)], -24)[0]
        approach = nxt - 1 if nxt > root else nxt + 2
        if song['drums'] == 'dance':
            for i in range(8):
                v.note(t0 + i * 0.5, 0.4, root + (12 if i % 2 else 0), 92 if i % 2 == 0 else 74)
        else:
            v.note(t0, 1.4, root, 96)
            v.note(t0 + 1.5, 0.45, root, 70)
            v.note(t0 + 2, 1.0, fifth, 86)
            v.note(t0 + 3.5, 0.45, approach, 72)


def add_drums(song, v, total_bars):
    style = song['drums']
    sw = song['swing']
    for bar in range(total_bars):
        t0 = bar * 4
        fill = bar % 8 == 7
        if style == 'soft':
            v.note(t0, 0.5, KICK, 60)
            v.note(t0 + 2, 0.5, RIM, 40)
            for i in range(4):
                v.note(t0 + i + 0.5, 0.2, SHAKER, 34)
            continue
        kicks = (0, 1, 2, 3) if style == 'dance' else (0, 2.5) if style == 'pop' else (0, 2)
        for k in kicks:
            v.note(t0 + k, 0.3, KICK, 96)
        for s in (1, 3):
            v.note(t0 + s, 0.3, CLAP if style == 'dance' else SNARE if style == 'pop' else RIM, 78)
        for i in range(8):
            hat = OPEN_HAT if style == 'dance' and i % 2 else HAT
            v.note(t0 + i * 0.5 + (sw if i % 2 else 0), 0.2, hat, 58 if i % 2 else 44)
        if fill:
            for i, beat in enumerate((3, 3.25, 3.5, 3.75)):
                v.note(t0 + beat, 0.2, SNARE, 60 + 8 * i)
            v.note(t0 + 3.5, 0.4, TAMBOURINE, 60)


def make_phrase(song, rng, prog2):
    """Two bars of melody as (beat, beats, scale step); strong beats land on chord tones."""
    rhythm = rng.choice([
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1.5), (3.5, 0.5)],
        [(0, 0.5), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
        [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
        [(0, 0.75), (0.75, 0.75), (1.5, 0.5), (2, 2)],
    ])
    out, step = [], 7 + rng.randrange(-1, 3)
    for bar, d in enumerate(prog2):
        for beat, length in rhythm if bar == 0 else rhythm[: max(2, len(rhythm) - 1)] + [(3, 1)]:
            if beat in (0, 2):  # a chord tone near the current step
                tones = [d + k for k in (0, 2, 4, 7, 9, 11)]
                step = min(tones, key=lambda t: abs(t - step) + rng.random())
            else:
                step += rng.choice([-2, -1, -1, 1, 1, 2])
            step = max(3, min(13, step))
            out.append((bar * 4 + beat, length, step))
    return out


def snap(step, degree):
    """The scale step nearest to `step` that is a tone of the chord on `degree` (lower on a tie)."""
    tones = [t for t in range(step - 3, step + 4) if (t - degree) % 7 in (0, 2, 4)]
    return min(tones, key=lambda t: (abs(t - step), t))


def add_melody(song, lead, lead2, prog, rng):
    """Phrases of two bars: a section's first phrase is answered by a varied copy; a repeated
    section repeats its melody, handed to the second instrument the second time."""
    bar, made, seen = 0, {}, {}
    for key in song['form']:
        sec = song['sections'][key]
        if key not in made:
            made[key] = []
            for p in range(0, len(sec), 2):
                if p % 4 == 2 and made[key]:  # the answer: the first phrase's rhythm, new ending
                    base = made[key][-1]
                    phrase = [(b, l, s + (rng.choice([-1, 1, 2]) if b >= 4 else 0)) for b, l, s in base]
                else:
                    phrase = make_phrase(song, rng, sec[p:p + 2])
                made[key].append(phrase)
        count = seen.get(key, 0)
        seen[key] = count + 1
        voice = lead2 if count % 2 else lead
        for i, phrase in enumerate(made[key]):
            t0 = (bar + 2 * i) * 4
            for b, l, s in phrase:
                if b % 2 == 0:  # strong beats sound a tone of the bar's chord
                    s = snap(s, sec[min(len(sec) - 1, 2 * i + int(b // 4))])
                voice.note(t0 + b, l * 0.92, scale_note(song, s), 84 + (8 if b in (0, 4) else 0))
        bar += len(sec)
    for v in (lead, lead2):  # a note ends where the voice's next one starts
        v.notes.sort()
        for i in range(len(v.notes) - 1):
            beat, beats, key, vel = v.notes[i]
            v.notes[i] = (beat, min(beats, v.notes[i + 1][0] - beat - 0.02), key, vel)


def midi_for(name):
    song = SONGS[name]
    rng = random.Random(name)
    prog = progression(song)
    total = bars(song)
    mix = song['mix']
    chords = Voice(0, song['chords'], volume=mix['chords'], pan=44)
    bass = Voice(1, song['bass'], volume=mix['bass'], pan=64)
    lead = Voice(2, song['lead'], volume=mix['lead'], pan=76)
    lead2 = Voice(3, song['lead2'], volume=mix['lead2'], pan=56)
    drums = Voice(DRUMS, 0, volume=mix['drums'], pan=64)
    add_chords(song, chords, prog)
    add_bass(song, bass, prog)
    add_drums(song, drums, total)
    add_melody(song, lead, lead2, prog, rng)
    return song_bytes(song['bpm'], [chords, bass, lead, lead2, drums], total * 4 + 4 * song['bpm'] / 60.0)
