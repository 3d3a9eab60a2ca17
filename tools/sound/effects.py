"""Sound effects synthesised the way the classic game-effect generators do it: each voice is an
oscillator (square, saw, triangle, sine or pitched noise) with a pitch sweep, steps (arpeggio)
and vibrato, shaped by an attack-hold-decay envelope and a swept state-variable filter. An
effect is a few voices mixed; RECIPES gives every sound its own."""
import math

RATE = 44100


def _lerp_exp(a, b, x):
    """From a to b as x goes 0..1, evenly in pitch (log frequency)."""
    return a * (b / a) ** x


class V:
    """One voice. Times in seconds, frequencies in Hz."""

    def __init__(self, wave='square', f=440.0, to=None, sweep=None, steps=(), vib=0.0, vib_hz=6.0,
                 duty=0.5, at=0.0, attack=0.003, hold=0.0, decay=0.2, gain=1.0, cut=None, cut_to=None,
                 res=0.7, mode='lp', trem=0.0, trem_hz=0.0, seed=1):
        self.__dict__.update(locals())
        del self.__dict__['self']

    def render(self, n, rng):
        out = [0.0] * n
        start = int(self.at * RATE)
        length = self.attack + self.hold + self.decay
        count = min(n - start, int(length * RATE) + int(0.25 * self.decay * RATE))
        sweep = self.sweep or length
        phase, held, low, band = 0.0, 0.0, 0.0, 0.0
        for i in range(max(0, count)):
            t = i / RATE
            f = self.f if self.to is None else _lerp_exp(self.f, self.to, min(1.0, t / sweep))
            for when, ratio in self.steps:
                if t >= when:
                    f = self.f * ratio
            if self.vib:
                f *= 1 + self.vib * math.sin(2 * math.pi * self.vib_hz * t)
            last = phase
            phase = (phase + f / RATE) % 1.0
            s = self._wave(phase, last, rng, held)
            if self.wave == 'noise':
                held = s
            # Envelope: a straight attack, a hold, then an exponential fall to silence.
            if t < self.attack:
                e = t / self.attack
            elif t < self.attack + self.hold:
                e = 1.0
            else:
                d = (t - self.attack - self.hold) / self.decay
                e = math.exp(-4.5 * d) * max(0.0, 1.0 - d / 1.25)
            if self.trem:
                e *= 1 - self.trem * (0.5 + 0.5 * math.sin(2 * math.pi * self.trem_hz * t))
            s *= e * self.gain
            if self.cut:
                fc = self.cut if self.cut_to is None else _lerp_exp(self.cut, self.cut_to, min(1.0, t / length))
                k = 2 * math.sin(math.pi * min(fc, 7000.0) / RATE)
                high = s - low - self.res * band
                band += k * high
                low += k * band
                s = low if self.mode == 'lp' else band if self.mode == 'bp' else high
            out[start + i] = s
        return out

    def _wave(self, phase, last, rng, held):
        w = self.wave
        if w == 'square':
            return 0.5 if phase < self.duty else -0.5
        if w == 'saw':
            return phase - 0.5
        if w == 'tri':
            return 2 * abs(2 * phase - 1) - 1
        if w == 'sine':
            return math.sin(2 * math.pi * phase)
        # pitched noise: a new random level each period
        return rng.uniform(-1, 1) if phase < last or held == 0.0 else held


def mix(voices, length, rng):
    n = int(length * RATE)
    out = [0.0] * n
    for v in voices:
        for i, s in enumerate(v.render(n, rng)):
            out[i] += s
    fade = min(n, int(0.004 * RATE))  # the last few milliseconds close to silence
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


C5, D5, E5, F5, G5, A5, B5 = 523.25, 587.33, 659.26, 698.46, 783.99, 880.0, 987.77
C6, E6, G6, C7 = 1046.5, 1318.5, 1568.0, 2093.0


def arpeggio(freqs, step, wave='square', decay=0.25, gain=0.6, duty=0.5, at=0.0, **kw):
    return [V(wave, f, at=at + k * step, decay=decay, gain=gain, duty=duty, **kw) for k, f in enumerate(freqs)]


def box_open(root, sparkle, extra=()):
    """A lid thump, a rising sweep and a chord that sparkles; `extra` voices make it grander."""
    return [V('noise', 1800, to=300, decay=0.08, gain=0.7, cut=2500, cut_to=400),
            V('sine', 150, to=60, decay=0.12, gain=0.9),
            V('square', root, to=root * 4, sweep=0.22, duty=0.3, at=0.03, attack=0.01, decay=0.25, gain=0.35,
              cut=3000),
            *arpeggio([root * 2, root * 2.52, root * 3, root * 4], 0.06, 'tri', at=0.22, decay=0.4, gain=0.45),
            *[V('sine', f, at=0.3 + 0.07 * k, decay=0.3, gain=0.25, vib=0.01, vib_hz=11)
              for k, f in enumerate(sparkle)], *extra]


RECIPES = {
    # button taps: a short bright tick with a little body
    'Click': lambda: [V('square', 1500, to=900, duty=0.25, decay=0.035, gain=0.6, cut=5000),
                      V('noise', 12000, decay=0.008, gain=0.3)],
    'Common_Button_Back': lambda: [V('tri', 1100, steps=((0.045, 0.75),), hold=0.03, decay=0.07, gain=0.8)],
    'UIBack': lambda: [V('sine', 950, to=420, sweep=0.12, decay=0.14, gain=0.9, vib=0.02, vib_hz=30)],
    'PlumButtonClick': lambda: [V('tri', 1250, to=1600, decay=0.045, gain=0.9), V('noise', 9000, decay=0.006, gain=0.25)],
    'ChatWindowBtn': lambda: [V('tri', 520, to=880, sweep=0.09, decay=0.1, gain=0.7),
                              V('noise', 9000, decay=0.1, gain=0.35, cut=1200, cut_to=5000, mode='bp', res=0.5)],
    # world taps: a soft plop with a marker ping
    'WorldMapClick': lambda: [V('sine', 700, to=260, sweep=0.07, decay=0.09, gain=0.9),
                              V('sine', 1760, at=0.05, decay=0.12, gain=0.25)],
    'WorldClick': lambda: [V('sine', 820, to=640, decay=0.05, gain=0.9), V('noise', 4000, decay=0.012, gain=0.4,
                                                                          cut=2500, mode='bp', res=0.3)],
    # popups: a rising bubble; the world's is rounder with a second bubble
    'PopUp': lambda: [V('sine', 380, to=1250, sweep=0.08, attack=0.005, decay=0.11, gain=0.9)],
    'WorldPopUp': lambda: [V('tri', 300, to=700, sweep=0.07, decay=0.12, gain=0.8),
                           V('tri', 600, to=1400, sweep=0.07, at=0.08, decay=0.14, gain=0.6),
                           V('noise', 6000, decay=0.15, gain=0.15, cut=800, cut_to=4000, mode='bp', res=0.4)],
    'ChatSend': lambda: [V('noise', 9000, decay=0.22, gain=0.5, cut=600, cut_to=6000, mode='bp', res=0.3),
                         V('sine', 700, to=1800, sweep=0.15, at=0.04, decay=0.16, gain=0.5)],
    'Lobby_CharacterSweep': lambda: [V('noise', 9000, attack=0.12, decay=0.26, gain=0.8, cut=400, cut_to=6000,
                                       mode='bp', res=0.25),
                                     V('sine', 300, to=900, attack=0.1, decay=0.25, gain=0.25)],
    'Lobby_QuestSuccessPop': lambda: arpeggio([C5, E5, G5, C6], 0.07, 'square', decay=0.3, duty=0.25, cut=4000)
    + [V('tri', C6, at=0.28, hold=0.08, decay=0.3, gain=0.5, vib=0.012)],
    'Lobby_ItemMount': lambda: [V('noise', 3000, decay=0.07, gain=0.5, cut=1500, cut_to=700, mode='bp', res=0.4),
                                V('tri', A5, at=0.05, decay=0.16, gain=0.6),
                                V('tri', E6, at=0.11, decay=0.22, gain=0.55)],
    'Lobby_RandomBox_Open_Yellow': lambda: box_open(C5, [E6, G6]),
    'Lobby_RandomBox_Open_Ruby': lambda: box_open(E5, [G6 * 1.26, C7 * 1.19],
                                                  [V('sine', E6, at=0.25, hold=0.2, decay=0.4, gain=0.2, trem=0.6,
                                                     trem_hz=14)]),
    'Lobby_RandomBox_Open_Dia': lambda: box_open(G5, [C7, C7 * 1.26, C7 * 1.5],
                                                 [V('sine', C7 * 1.5, at=0.42, decay=0.5, gain=0.2, vib=0.01,
                                                    vib_hz=9),
                                                  V('tri', G5, at=0.2, hold=0.3, decay=0.4, gain=0.3)]),
    # the box waiting: a wooden rattle
    'Lobby_RandomBox_Idle': lambda: [V('noise', 2200, at=k * 0.13 + (0.02 if k % 2 else 0), decay=0.05,
                                       gain=0.6, cut=1200, mode='bp', res=0.5) for k in range(7)]
    + [V('sine', 220, at=k * 0.26, decay=0.06, gain=0.4) for k in range(4)],
    # camera: a shutter's two clicks; the screenshot adds the wind-on
    'Common_Shutter': lambda: [V('noise', 16000, decay=0.018, gain=0.9, cut=3500, mode='hp'),
                               V('noise', 16000, at=0.07, decay=0.03, gain=0.7, cut=2000, mode='hp'),
                               V('sine', 180, at=0.07, decay=0.03, gain=0.4)],
    'ScreenShot': lambda: [V('noise', 16000, decay=0.02, gain=0.9, cut=3000, mode='hp'),
                           V('noise', 400, at=0.06, attack=0.02, hold=0.12, decay=0.05, gain=0.5, cut=900,
                             cut_to=2500, mode='bp', res=0.6),
                           V('noise', 16000, at=0.26, decay=0.025, gain=0.7, cut=2500, mode='hp')],
    # currency: coins ring square, crystals glassy and high, hearts warm and round
    'GetCoin': lambda: [V('square', B5, steps=((0.075, 4 / 3),), duty=0.5, hold=0.06, decay=0.3, gain=0.55,
                          cut=6000)],
    'CountCoin': lambda: [V('square', E6, duty=0.35, decay=0.07, gain=0.5, cut=6000),
                          V('square', E6 * 1.335, at=0.03, duty=0.35, decay=0.08, gain=0.35, cut=6000)],
    'GetCrystal': lambda: [*[V('sine', f, at=k * 0.05, decay=0.35, gain=0.45, vib=0.006, vib_hz=13)
                             for k, f in enumerate((C7, C7 * 1.26, C7 * 1.5))],
                           V('sine', C7 * 2.76, at=0.1, decay=0.25, gain=0.15)],
    'CountCrystal': lambda: [V('sine', 2637, decay=0.1, gain=0.6), V('sine', 2637 * 2.76, decay=0.05, gain=0.2)],
    'GetHeart': lambda: [*[V('tri', f, at=k * 0.08, decay=0.22, gain=0.55, vib=0.015, vib_hz=7)
                           for k, f in enumerate((E5, G5 * 1.06, B5 * 1.06))],
                         V('sine', 160, to=90, decay=0.2, gain=0.35)],
    'CountHeart': lambda: [V('sine', 880, to=1320, sweep=0.04, decay=0.09, gain=0.8, vib=0.03, vib_hz=25)],
    # avatars: sitting falls onto a cushion, standing rises
    'SitDown': lambda: [V('sine', 320, to=110, sweep=0.15, decay=0.22, gain=0.9),
                        V('noise', 800, at=0.1, decay=0.12, gain=0.4, cut=600, mode='lp')],
    'StandUp': lambda: [V('sine', 140, to=420, sweep=0.18, attack=0.03, decay=0.2, gain=0.8),
                        V('noise', 5000, attack=0.05, decay=0.18, gain=0.3, cut=500, cut_to=3000, mode='bp', res=0.4)],
    'RandomIdle': lambda: [V('tri', 330, to=392, vib=0.03, vib_hz=5, attack=0.08, hold=0.15, decay=0.2, gain=0.6,
                             cut=1500), V('tri', 494, at=0.18, vib=0.03, vib_hz=5, decay=0.25, gain=0.4, cut=1500)],
    'StarEffect': lambda: [V('sine', f, at=k * 0.035, decay=0.12, gain=0.5, vib=0.02, vib_hz=20)
                           for k, f in enumerate((2093, 2637, 3136, 4186))],
    # the block board
    'PlumBlockPop': lambda: [V('sine', 320, to=980, sweep=0.045, decay=0.07, gain=0.9),
                             V('noise', 7000, decay=0.01, gain=0.3)],
    'PlumGoodPop': lambda: [V('sine', f, to=f * 2.4, sweep=0.04, at=k * 0.07, decay=0.07, gain=0.8)
                            for k, f in enumerate((330, 440, 560, 700))],
    'PlumClear': lambda: arpeggio([C5, E5, G5, C6, E6, G6], 0.06, 'tri', decay=0.35, gain=0.5)
    + [V('square', f, at=0.4, hold=0.25, decay=0.35, gain=0.2, duty=0.3, cut=3000) for f in (C5, E5, G5)],
    'PlumPerfect': lambda: arpeggio([G5, C6, E6], 0.1, 'square', decay=0.14, gain=0.45, duty=0.25, cut=5000)
    + arpeggio([G5, C6, E6, G6], 0.1, 'square', at=0.34, decay=0.14, gain=0.45, duty=0.25, cut=5000)
    + [V('square', f, at=0.76, hold=0.3, decay=0.4, gain=0.25, duty=0.5, vib=0.01, cut=4000) for f in (C6, E6, G6)]
    + [V('noise', 16000, at=0.76, decay=0.3, gain=0.1, cut=5000, mode='hp')],
    'PlumFirework': lambda: [V('sine', 500, to=2200, sweep=0.35, attack=0.02, hold=0.2, decay=0.15, gain=0.35,
                               vib=0.01, vib_hz=20),
                             V('noise', 600, at=0.38, decay=0.6, gain=0.9, cut=3000, cut_to=300, mode='lp'),
                             V('noise', 16000, at=0.42, decay=0.4, gain=0.25, trem=0.9, trem_hz=23, cut=4000,
                               mode='hp')],
}

# The tower game's effects (its own table of ids, each a clip of its own).
G4, FS4, F4, E4 = 392.0, 369.99, 349.23, 329.63
TOWER = {
    'Tower_BlockPop': lambda: [V('sine', 200, to=620, sweep=0.05, decay=0.09, gain=0.9),
                               V('noise', 900, decay=0.04, gain=0.5, cut=700, mode='lp')],
    'Tower_ButtonClick': lambda: [V('tri', 880, to=760, decay=0.04, gain=0.8),
                                  V('noise', 5000, decay=0.015, gain=0.4, cut=3000, mode='bp', res=0.4)],
    'Tower_Clear': lambda: arpeggio([D5, E5, FS4 * 2, A5, D5 * 2, E5 * 2], 0.07, 'square', decay=0.25, gain=0.4,
                                    duty=0.3, cut=4000)
    + [V('tri', f, at=0.45, hold=0.3, decay=0.4, gain=0.35) for f in (D5, FS4 * 2, A5)],
    'Tower_GoodPop': lambda: [V('square', f, to=f * 2, sweep=0.035, at=k * 0.06, duty=0.3, decay=0.06, gain=0.5,
                                cut=3000) for k, f in enumerate((500, 630, 800))],
    'Tower_ScoreUp': lambda: arpeggio([C6, E6, G6], 0.04, 'tri', decay=0.1, gain=0.6),
    'Tower_Purchase': lambda: [V('noise', 9000, decay=0.03, gain=0.6, cut=2500, mode='hp'),
                               V('sine', 2000, at=0.05, decay=0.35, gain=0.5),
                               V('sine', 2500, at=0.14, decay=0.35, gain=0.45),
                               V('sine', 120, at=0.05, decay=0.06, gain=0.5)],
    'Tower_GetCoin': lambda: [V('tri', E6, steps=((0.06, 4 / 3),), hold=0.05, decay=0.25, gain=0.7)],
    'Tower_Reward': lambda: [V('sine', 600, to=2400, sweep=0.25, decay=0.3, gain=0.3, vib=0.01, vib_hz=15)]
    + arpeggio([G5, B5, D5 * 2, G5 * 2], 0.06, 'tri', at=0.2, decay=0.35, gain=0.45),
    'Tower_GameStartButtonClick': lambda: [V('square', 400, to=820, sweep=0.08, duty=0.4, decay=0.15, gain=0.45,
                                             cut=3500), V('sine', 140, to=55, decay=0.12, gain=0.9)],
    'Tower_StartButtonDisappear': lambda: [V('noise', 9000, attack=0.03, decay=0.3, gain=0.8, cut=4500,
                                             cut_to=400, mode='bp', res=0.3)],
    'Tower_ItemMove': lambda: [V('tri', 400, to=540, decay=0.08, gain=0.7),
                               V('noise', 2000, decay=0.08, gain=0.3, cut=900, mode='bp', res=0.5)],
    'Tower_ItemRemove': lambda: [V('sine', 820, to=280, sweep=0.12, decay=0.15, gain=0.9)],
    'Tower_ItemRotate': lambda: [V('noise', 6000, at=k * 0.05, decay=0.015, gain=0.7, cut=2200, mode='bp', res=0.3)
                                 for k in range(4)],
    'Tower_ItemSet': lambda: [V('sine', 190, to=85, decay=0.12, gain=0.9),
                              V('noise', 3000, decay=0.02, gain=0.5, cut=1800, mode='bp', res=0.4)],
    # the loss: falling tones that sag in pitch
    'Tower_Failed': lambda: [V('square', f, to=f * 0.94, at=k * 0.22, duty=0.4, hold=0.12, decay=0.25 if k < 3 else 0.6,
                               gain=0.45, vib=0.02 if k == 3 else 0.0, vib_hz=6, cut=2000)
                             for k, f in enumerate((G4, FS4, F4, E4))]
    + [V('tri', E4 / 2, at=0.66, hold=0.2, decay=0.5, gain=0.4)],
    'Tower_Perfect': lambda: arpeggio([C5, C5, C5, G5], 0.11, 'saw', decay=0.1, gain=0.35, cut=2500)
    + [V('saw', f, at=0.44, hold=0.35, decay=0.45, gain=0.25, vib=0.008, cut=3000) for f in (C5, E5, G5, C6)],
    'Tower_Firework': lambda: [V('noise', 16000, at=0.05 + 0.09 * k + 0.03 * (k % 3), decay=0.05, gain=0.5,
                                 cut=5000, mode='hp') for k in range(10)]
    + [V('noise', 500, decay=0.5, gain=0.8, cut=2000, cut_to=200)],
    'Tower_GachaReady': lambda: [V('noise', 3000, attack=0.3, hold=0.4, decay=0.25, gain=0.5, trem=0.8, trem_hz=18,
                                   cut=1500, mode='bp', res=0.5),
                                 V('tri', 300, to=900, sweep=0.8, attack=0.3, hold=0.4, decay=0.2, gain=0.4)],
    'Tower_LoginIntro': lambda: arpeggio([G5, C6, E6, G6, C7], 0.09, 'sine', decay=0.5, gain=0.45, vib=0.005,
                                         vib_hz=8)
    + [V('tri', C5, at=0.45, hold=0.3, decay=0.5, gain=0.35)],
    'Tower_Capture': lambda: [V('noise', 16000, decay=0.04, gain=0.9, cut=1500, mode='hp'),
                              V('sine', 1500, to=4500, sweep=0.3, at=0.04, attack=0.05, decay=0.3, gain=0.25)],
}
RECIPES.update(TOWER)


def effect(name, length, rng):
    if name not in RECIPES:
        raise SystemExit(f'tools/sound/effects.py: no recipe for the sound {name}')
    voices = RECIPES[name]()
    return mix(voices, length, rng)
