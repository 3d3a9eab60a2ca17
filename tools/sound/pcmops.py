"""The few 16-bit sample operations of the standard audioop module, for Pythons without it
(3.13 on); audioop itself is used where it exists, as it is much faster."""
import array
import builtins
import math


def _s(pcm):
    return array.array('h', pcm)


def _clip(v):
    return builtins.max(-32768, builtins.min(32767, int(v)))


def rms(pcm, width):
    s = _s(pcm)
    return int(math.sqrt(sum(v * v for v in s) / len(s))) if s else 0


def max(pcm, width):  # noqa: A001 - the audioop name
    s = _s(pcm)
    return builtins.max(abs(v) for v in s) if s else 0


def mul(pcm, width, factor):
    return array.array('h', (_clip(v * factor) for v in _s(pcm))).tobytes()


def add(a, b, width):
    return array.array('h', (_clip(x + y) for x, y in zip(_s(a), _s(b)))).tobytes()


def tomono(pcm, width, left, right):
    s = _s(pcm)
    return array.array('h', (_clip(s[i] * left + s[i + 1] * right) for i in range(0, len(s) - 1, 2))).tobytes()
