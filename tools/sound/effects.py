"""Short effects from a few synthesised voices, picked by words in the sound's name."""
import math

RATE = 44100


def env(t, length, attack=0.005):
    """A quick attack and an exponential fall that reaches silence at the end."""
    a = min(1.0, t / attack)
    fall = math.exp(-4.0 * t / length)
    tail = max(0.0, min(1.0, (length - t) / 0.01))
    return a * fall * tail


def tone(freqs, length, wave='sine', vibrato=0.0):
    """A sweep through the frequencies (Hz, evenly spaced in time)."""
    n = int(length * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        k = t / length * (len(freqs) - 1)
        j = min(int(k), len(freqs) - 2) if len(freqs) > 1 else 0
        f = freqs[j] + (freqs[j + 1] - freqs[j]) * (k - j) if len(freqs) > 1 else freqs[0]
        f *= 1 + vibrato * math.sin(2 * math.pi * 6 * t)
        phase += 2 * math.pi * f / RATE
        s = math.sin(phase)
        if wave == 'square':
            s = 0.6 if s > 0 else -0.6
        elif wave == 'tri':
            s = 2 / math.pi * math.asin(s)
        out[i] = s * env(t, length)
    return out


def notes(seq, step, length, wave='tri'):
    """Notes (Hz) one after another, each `step` seconds, ringing on to the end."""
    n = int(length * RATE)
    out = [0.0] * n
    for k, f in enumerate(seq):
        start = int(k * step * RATE)
        ring = length - k * step
        if ring <= 0:
            break
        for i, s in enumerate(tone([f, f], ring, wave)):
            out[start + i] += s * 0.6
    return out


def noise(length, rng, colour=0.5):
    n = int(length * RATE)
    out, last = [0.0] * n, 0.0
    for i in range(n):
        last = last * colour + rng.uniform(-1, 1) * (1 - colour)
        out[i] = last * env(i / RATE, length, 0.002) * 2.0
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def effect(name, length, rng):
    low = name.lower()
    C5, E5, G5, C6 = 523.3, 659.3, 784.0, 1046.5
    if 'coin' in low:
        s = notes([987.8, 1318.5], 0.07, length, 'square') if 'get' in low else tone([1318.5, 1318.5], length, 'square')
    elif 'crystal' in low:
        s = notes([C6, 1568.0, 2093.0], 0.06, length, 'sine')
    elif 'heart' in low:
        s = notes([E5, G5, C6], 0.08, length) if 'get' in low else tone([880, 880], length, 'sine')
    elif 'sweep' in low:
        s = mix(tone([300, 1200], length, 'sine'), noise(length, rng, 0.8))
    elif 'shutter' in low or 'screenshot' in low:
        s = mix(noise(length, rng, 0.2), tone([2000, 400], length * 0.5, 'square'))
    elif 'randombox_open' in low or 'perfect' in low or 'clear' in low or 'success' in low:
        s = notes([C5, E5, G5, C6, 1318.5], length / 7, length)
    elif 'firework' in low:
        s = mix(noise(length, rng, 0.9), tone([200, 60], length, 'sine'))
    elif 'idle' in low:
        s = tone([440, 470, 440], length, 'sine', vibrato=0.02)
    elif 'pop' in low:
        s = tone([300, 900], length, 'sine')
    elif 'back' in low:
        s = tone([700, 350], length, 'tri')
    elif 'sit' in low:
        s = tone([500, 250], length, 'sine')
    elif 'stand' in low:
        s = tone([250, 500], length, 'sine')
    elif 'chat' in low:
        s = notes([G5, C6], 0.05, length, 'sine')
    elif 'star' in low:
        s = notes([1568.0, 2093.0, 2637.0], length / 4, length, 'sine')
    elif 'mount' in low:
        s = mix(tone([600, 900], length, 'tri'), noise(length * 0.3, rng, 0.6))
    else:  # clicks and button presses
        s = tone([1200, 700], min(length, 0.12), 'tri')
        s += [0.0] * (int(length * RATE) - len(s))
    peak = max(1e-6, max(abs(v) for v in s))
    return [v / peak * 0.8 for v in s]
