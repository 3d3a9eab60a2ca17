"""A Standard MIDI File writer (format 1): one tempo track, then one track per voice."""
import struct

TICKS = 480  # per beat


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _chunk(tag, body):
    return tag + struct.pack('>I', len(body)) + body


def _track(events, end_tick):
    """events: (tick, order, bytes); note-offs sort before note-ons at the same tick."""
    body, last = bytearray(), 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        body += _varlen(tick - last) + data
        last = tick
    body += _varlen(max(0, end_tick - last)) + b'\xff\x2f\x00'
    return _chunk(b'MTrk', bytes(body))


class Voice:
    """One instrument on one channel; notes are (beat, beats, key, velocity)."""

    def __init__(self, channel, program, volume=100, pan=64):
        self.channel, self.program, self.volume, self.pan = channel, program, volume, pan
        self.notes = []

    def note(self, beat, beats, key, velocity=90):
        self.notes.append((beat, beats, key, velocity))

    def events(self):
        ch = self.channel
        ev = [(0, 0, bytes([0xC0 | ch, self.program])),
              (0, 0, bytes([0xB0 | ch, 7, self.volume])),
              (0, 0, bytes([0xB0 | ch, 10, self.pan]))]
        for beat, beats, key, vel in self.notes:
            on = round(beat * TICKS)
            off = max(on + 1, round((beat + beats) * TICKS) - 1)
            ev.append((on, 2, bytes([0x90 | ch, key, max(1, min(127, vel))])))
            ev.append((off, 1, bytes([0x80 | ch, key, 0])))
        return ev


def song_bytes(tempo_bpm, voices, end_beat):
    """The whole file; every track ends at end_beat so the render runs that long."""
    end = round(end_beat * TICKS)
    micros = round(60_000_000 / tempo_bpm)
    tempo = [(0, 0, b'\xff\x51\x03' + micros.to_bytes(3, 'big')), (0, 0, b'\xff\x58\x04\x04\x02\x18\x08')]
    tracks = [_track(tempo, end)] + [_track(v.events(), end) for v in voices]
    head = _chunk(b'MThd', struct.pack('>HHH', 1, len(tracks), TICKS))
    return head + b''.join(tracks)
