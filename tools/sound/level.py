"""Loudness of a clip and its normalisation. Loudness is the mean power of the 50 ms windows
that are within 20 dB of the loudest one (quiet tails and pauses do not count), in dB of full
scale, over all channels; the clip tests measure it the same way on the 16-bit samples."""
import array
try:
    import audioop
except ImportError:  # Python 3.13 on
    import pcmops as audioop
import math

RATE = 44100
WINDOW = RATE // 20
SHORTEST = RATE // 100  # a last window shorter than this is left out
GATE = 0.01  # -20 dB in power
CEILING = 10 ** (-1.0 / 20)  # peaks stay 1 dB below full scale


def loudness_db(pcm, channels=1):
    """pcm: signed 16-bit samples as bytes."""
    step = 2 * channels
    powers = []
    for at in range(0, len(pcm), step * WINDOW):
        part = pcm[at:at + step * WINDOW]
        if len(part) >= step * SHORTEST:
            powers.append((audioop.rms(part, 2) / 32768.0) ** 2)
    if not powers or max(powers) <= 0:
        return -120.0
    top = max(powers)
    loud = [p for p in powers if p >= top * GATE]
    return 10 * math.log10(sum(loud) / len(loud))


def peak(pcm):
    return audioop.max(pcm, 2) / 32768.0


def to_pcm(samples):
    data = array.array('h', (max(-32767, min(32767, round(s * 32767))) for s in samples))
    return data.tobytes()


def limit(samples, ceiling=CEILING):
    """A soft knee above 70% of the ceiling: louder parts are bent under it, quieter ones kept."""
    knee = 0.7 * ceiling
    room = ceiling - knee
    out = []
    for s in samples:
        a = abs(s)
        if a > knee:
            a = knee + room * math.tanh((a - knee) / room)
            s = a if s > 0 else -a
        out.append(s)
    return out


def normalise(samples, target_db):
    """Float samples scaled (and limited where a peak would pass the ceiling) to the target."""
    out = list(samples)
    for _ in range(12):
        now = loudness_db(to_pcm(out))
        if abs(now - target_db) < 0.05:
            break
        gain = 10 ** ((target_db - now) / 20)
        out = [s * gain for s in out]
        if max(abs(s) for s in out) > CEILING * 0.98:
            out = limit(out, CEILING * 0.98)
    return out


def normalise_pcm(pcm, channels, target_db):
    """16-bit audio scaled to the target; louder peaks than the ceiling go through the limiter."""
    gain = 10 ** ((target_db - loudness_db(pcm, channels)) / 20)
    if peak(pcm) * gain <= CEILING * 0.98:
        return audioop.mul(pcm, 2, gain)
    floats = [s / 32768.0 for s in array.array('h', pcm)]
    return to_pcm(normalise(floats, target_db))
