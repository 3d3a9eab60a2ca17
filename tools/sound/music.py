"""Music loops: chords and a melody over whole bars. Every voice's notes start and end inside
the loop with a soft envelope and the loop length is a whole number of bars, so the last sample
runs into the first without a jump."""
import math

RATE = 44100
PROGRESSIONS = {  # semitones above the key of each bar's chord root
    'lobby': [0, 9, 5, 7], 'ingame': [0, 5, 7, 5], 'plum': [0, 7, 9, 5], 'world': [0, 4, 5, 7],
}


def hz(semitone, key=60):
    return 440.0 * 2 ** ((key + semitone - 69) / 12.0)


def add_note(out, start, length, freq, volume, bright):
    """A note that rises and falls to zero inside its own length (wrapping at the loop's end)."""
    n = len(out)
    count = int(length * RATE)
    for i in range(count):
        t = i / RATE
        e = min(1.0, t / 0.01) * min(1.0, (length - t) / 0.04) * math.exp(-2.2 * t / length)
        p = 2 * math.pi * freq * t
        out[(start + i) % n] += volume * e * (math.sin(p) + bright * math.sin(2 * p) * 0.5)


def loop(name, seconds, rng):
    low = name.lower()
    style = next((k for k in PROGRESSIONS if k in low), 'lobby')
    chords = PROGRESSIONS[style]
    tempo = {'lobby': 96, 'ingame': 120, 'plum': 132, 'world': 100}[style]
    beat = 60.0 / tempo
    bars = max(1, round(seconds / (4 * beat)))
    beat = seconds / (bars * 4)  # whole bars fill the loop exactly
    n = int(round(seconds * RATE))
    out = [0.0] * n
    scale = [0, 2, 4, 7, 9, 12]
    for bar in range(bars):
        root = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        for third in (0, 4, 7):  # the chord on the bar
            add_note(out, int(t0 * RATE), 4 * beat * 0.98, hz(root + third - 12), 0.12, 0.2)
        add_note(out, int(t0 * RATE), beat * 0.9, hz(root - 24), 0.22, 0.1)  # bass on beats 1 and 3
        add_note(out, int((t0 + 2 * beat) * RATE), beat * 0.9, hz(root - 24), 0.18, 0.1)
        for step in range(8):  # melody in eighths, some rests
            if rng.random() < 0.3:
                continue
            note = root + scale[rng.randrange(len(scale))]
            add_note(out, int((t0 + step * beat / 2) * RATE), beat * 0.45, hz(note + 12), 0.14, 0.35)
    peak = max(1e-6, max(abs(v) for v in out))
    return [v / peak * 0.7 for v in out]
