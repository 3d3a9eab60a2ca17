"""The chat's emoticon thumbnails "thumbnail_<F|S>_<Name>": a round face whose eyes and mouth
come from the avatar face drawing, with a gesture mark that says the name. Rig units, y up,
the face's centre at 0, 0; an unknown name gets a face picked by its hash."""
import math
from types import SimpleNamespace

import face
from paint import Frame, ellipse, fill_stroke, hashed, heart, polygon, rgb, shade, star, stroke

SKIN = (255, 221, 120)
EDGE = (205, 150, 60)
INK = face.INK
RED = (235, 75, 100)
R = 0.34  # the face's radius


def features(eyes=None, mouth=0, brows=None, blush=False):
    return {'eyes': eyes, 'mouth': mouth, 'brows': brows, 'blush': blush}


def head(f, color=SKIN):
    ellipse(f.ctx, 0, 0, R, R)
    fill_stroke(f, color, EDGE, 1.1)
    ellipse(f.ctx, -R * 0.3, R * 0.45, R * 0.35, R * 0.2)
    rgb(f.ctx, (255, 255, 255), 0.35)
    f.ctx.fill()


def at(f, x, y, scale, draw):
    f.ctx.save()
    f.ctx.translate(x, y)
    f.ctx.scale(scale, scale)
    draw()
    f.ctx.restore()


def face_parts(f, look):
    eye = SimpleNamespace(var=look['eyes'] if look['eyes'] is not None else 0, color=(90, 70, 60), view='f')
    draw_eye = face.eye_normal if look['eyes'] is None else face.eye_emotion_front
    for mirror in (1, -1):
        at(f, mirror * 0.13, 0.04, 0.8, lambda m=mirror: draw_eye(f, eye, m))
        if look['brows'] is not None:
            brow = SimpleNamespace(var=look['brows'], color=INK, view='f')
            at(f, mirror * 0.13, 0.15, 0.7, lambda m=mirror: face.eyebrow(f, brow, -m))
    if look['blush']:
        for x in (-0.2, 0.2):
            ellipse(f.ctx, x, -0.08, 0.06, 0.03)
            rgb(f.ctx, face.BLUSH, 0.8)
            f.ctx.fill()
    mouth = SimpleNamespace(var=look['mouth'], color=INK, view='f')
    at(f, 0, -0.15, 1.0, lambda: face.mouth(f, mouth))


def hand(f, x, y, r, turn=0.0):
    """A mitten hand: palm and thumb."""
    ctx = f.ctx
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(turn)
    ellipse(ctx, 0, 0, r, r * 1.15)
    fill_stroke(f, SKIN, EDGE, 1.0)
    ellipse(ctx, -r * 0.95, -r * 0.1, r * 0.35, r * 0.5)
    fill_stroke(f, SKIN, EDGE, 1.0)
    ctx.restore()


def motion_lines(f, x, y, r, start, count=3):
    for i in range(count):
        f.ctx.new_path()
        f.ctx.arc(x, y, r + i * 0.04, start, start + 0.9)
        stroke(f, INK, 1.0, 0.7)


def note(f, x, y, s):
    ellipse(f.ctx, x, y, s * 0.6, s * 0.45)
    rgb(f.ctx, (120, 90, 200))
    f.ctx.fill()
    f.ctx.move_to(x + s * 0.55, y)
    f.ctx.line_to(x + s * 0.55, y + s * 2.2)
    f.ctx.line_to(x + s * 1.3, y + s * 1.8)
    stroke(f, (120, 90, 200), 1.3)


def letter_z(f, x, y, s):
    f.ctx.new_path()
    f.ctx.move_to(x - s, y + s)
    f.ctx.line_to(x + s, y + s)
    f.ctx.line_to(x - s, y - s)
    f.ctx.line_to(x + s, y - s)
    stroke(f, (90, 110, 190), 1.4)


def wave_mark(f):
    hand(f, 0.33, 0.2, 0.08, -0.4)
    motion_lines(f, 0.33, 0.2, 0.11, -0.1, 2)


def laugh_mark(f):
    for s in (-1, 1):
        ellipse(f.ctx, s * 0.3, 0.12, 0.025, 0.04)
        fill_stroke(f, (150, 205, 250), (70, 130, 200), 0.5)


def heart_mark(f):
    heart(f.ctx, 0.27, 0.27, 0.09)
    fill_stroke(f, RED, shade(RED, 0.6), 0.8)


def dance_mark(f):
    note(f, -0.38, 0.2, 0.05)
    note(f, 0.33, 0.28, 0.04)


def sleepy_mark(f):
    letter_z(f, 0.3, 0.3, 0.045)
    letter_z(f, 0.4, 0.42, 0.03)


def clap_mark(f):
    hand(f, -0.08, -0.32, 0.08, 0.5)
    hand(f, 0.08, -0.32, 0.08, -0.5)
    motion_lines(f, 0, -0.3, 0.16, 0.3)


def angry_mark(f):
    for s in (-1, 1):  # puffs of steam over the head
        for i, r in enumerate((0.04, 0.03)):
            ellipse(f.ctx, s * (0.3 + i * 0.07), 0.3 + i * 0.07, r, r * 0.8)
            fill_stroke(f, (250, 250, 250), (150, 150, 160), 0.7)


def surprise_mark(f):
    ctx = f.ctx
    polygon(ctx, [(0.33, 0.42), (0.39, 0.42), (0.37, 0.22), (0.35, 0.22)])
    fill_stroke(f, RED, shade(RED, 0.6), 0.5)
    ellipse(ctx, 0.36, 0.17, 0.025, 0.025)
    fill_stroke(f, RED, shade(RED, 0.6), 0.5)


def jump_mark(f):
    for x in (-0.12, 0, 0.12):
        f.ctx.move_to(x, -0.33)
        f.ctx.line_to(x, -0.42)
    stroke(f, INK, 1.2, 0.7)


def think_mark(f):
    ctx = f.ctx
    for x, y, r in ((0.26, 0.24, 0.025), (0.32, 0.31, 0.035)):
        ellipse(ctx, x, y, r, r)
        fill_stroke(f, (255, 255, 255), INK, 0.7)
    ellipse(ctx, 0.38, 0.42, 0.08, 0.06)
    fill_stroke(f, (255, 255, 255), INK, 0.7)


def bow_mark(f):
    motion_lines(f, 0, 0.05, 0.38, math.pi * 0.35)


def cheer_mark(f):
    for x, y, r, c in ((-0.34, 0.3, 0.06, (255, 210, 60)), (0.35, 0.32, 0.05, (120, 200, 250)),
                       (0.4, 0.05, 0.035, (240, 110, 160))):
        star(f.ctx, x, y, r)
        fill_stroke(f, c, shade(c, 0.6), 0.5)


def sad_mark(f):
    ellipse(f.ctx, 0.3, 0.25, 0.02, 0.035)  # a drop of sweat
    fill_stroke(f, (150, 205, 250), (70, 130, 200), 0.5)


def spin_mark(f):
    motion_lines(f, 0, 0, 0.38, 0.2, 2)
    motion_lines(f, 0, 0, 0.38, math.pi + 0.2, 2)


def nothing(_f):
    pass


LOOKS = {  # name: the face's features and the mark beside it
    'Hello': (features(0, 0), wave_mark),
    'Laugh': (features(0, 7), laugh_mark),
    'Cry': (features(5, 5, brows=1), nothing),
    'Wink': (features(1, 6), nothing),
    'Heart': (features(3, 0, blush=True), heart_mark),
    'Dance': (features(0, 1), dance_mark),
    'Sleepy': (features(9, 4), sleepy_mark),
    'Clap': (features(0, 1), clap_mark),
    'Angry': (features(6, 5), angry_mark),
    'Surprise': (features(8, 3), surprise_mark),
    'Shy': (features(4, 2, blush=True), nothing),
    'Jump': (features(2, 1), jump_mark),
    'Think': (features(None, 4, brows=2), think_mark),
    'Wave': (features(0, 1), wave_mark),
    'Bow': (features(4, 0), bow_mark),
    'Cheer': (features(2, 7), cheer_mark),
    'Sad': (features(None, 5, brows=1), sad_mark),
    'Spin': (features(7, 3), spin_mark),
}
LEANS = {'Bow': -0.35, 'Dance': 0.2, 'Spin': 0.3}
LIFTS = {'Jump': 0.06}
TINTS = {'Angry': (250, 170, 120)}


def look_of(word):
    if word in LOOKS:
        return LOOKS[word]
    h = hashed(word)
    return features(h % 10, (h >> 4) % 8), nothing


def draw(name, w, h):
    """The surface for a thumbnail name, or None for other names."""
    if not name.startswith('thumbnail_'):
        return None
    word = name.rsplit('_', 1)[-1]
    look, mark = look_of(word)
    f = Frame(w, h, 0, 0, min(w, h) / 1.0)
    f.ctx.save()
    f.ctx.translate(0, LIFTS.get(word, 0))
    f.ctx.rotate(LEANS.get(word, 0))
    head(f, TINTS.get(word, SKIN))
    face_parts(f, look)
    f.ctx.restore()
    mark(f)
    return f.surface
