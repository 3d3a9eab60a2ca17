"""Faces in their sprites' own units (the sprite centre at 0, 0): eyes with iris and highlight,
eyebrows, mouths, the expression eyes and cheek marks."""
import math

from paint import ellipse, fill_stroke, heart, polygon, rgb, shade, star, stroke

INK = (60, 40, 46)
WHITE = (255, 255, 255)
BLUSH = (246, 150, 160)


EYE_SHAPES = [(0.085, 0.11), (0.09, 0.1), (0.095, 0.075), (0.08, 0.12), (0.09, 0.095)]


def hidden_in_profile(it, mirror):
    """The side view shows one eye and one brow, drawn in the left sprites; the right ones stay empty."""
    return it.view == 's' and mirror < 0


def eye_profile(f, it):
    """One eye seen from the side, looking to +x: a narrow almond, the iris at the front."""
    ctx = f.ctx
    style = it.var % 5
    rx, ry = EYE_SHAPES[style]
    rx *= 0.62
    ctx.move_to(-rx, ry * 0.25)
    ctx.curve_to(-rx * 0.2, ry * 1.05, rx * 0.9, ry * 0.8, rx, ry * 0.1)
    ctx.curve_to(rx * 0.7, -ry * 0.9, -rx * 0.4, -ry * 0.9, -rx, ry * 0.25)
    ctx.close_path()
    fill_stroke(f, WHITE, INK, 0.6)
    ctx.save()
    ctx.move_to(-rx, ry * 0.25)
    ctx.curve_to(-rx * 0.2, ry * 1.05, rx * 0.9, ry * 0.8, rx, ry * 0.1)
    ctx.curve_to(rx * 0.7, -ry * 0.9, -rx * 0.4, -ry * 0.9, -rx, ry * 0.25)
    ctx.clip()
    ellipse(ctx, rx * 0.35, -0.01, rx * 0.62, ry * 0.8)
    fill_stroke(f, it.color, shade(it.color, 0.5), 0.5)
    ellipse(ctx, rx * 0.5, -0.015, rx * 0.3, ry * 0.42)
    rgb(ctx, shade(it.color, 0.3))
    ctx.fill()
    ctx.restore()
    ellipse(ctx, rx * 0.2, ry * 0.3, rx * 0.22, rx * 0.22)
    rgb(ctx, WHITE)
    ctx.fill()
    ctx.move_to(-rx * 1.05, ry * 0.3)  # upper lid, the lashes sweeping back
    ctx.curve_to(-rx * 0.2, ry * 1.1, rx * 0.9, ry * 0.85, rx * 1.05, ry * 0.1)
    stroke(f, INK, 2.0)
    if style in (0, 3, 4):
        ctx.move_to(-rx * 0.9, ry * 0.45)
        ctx.line_to(-rx * 0.9 - 0.05, ry * 0.7)
        stroke(f, INK, 1.5)


def eye_normal(f, it, mirror):
    """mirror is +1 for the left eye (outer corner at +x), -1 for the right one."""
    if it.view == 's':
        if not hidden_in_profile(it, mirror):
            eye_profile(f, it)
        return
    ctx = f.ctx
    style = it.var % 5
    rx, ry = EYE_SHAPES[style]
    ellipse(ctx, 0, 0, rx, ry)
    fill_stroke(f, WHITE, INK, 0.6)
    ctx.save()
    ellipse(ctx, 0, 0, rx, ry)
    ctx.clip()
    ellipse(ctx, 0, -0.01, rx * 0.82, ry * 0.86)
    fill_stroke(f, it.color, shade(it.color, 0.5), 0.5)
    ellipse(ctx, 0, -0.015, rx * 0.42, ry * 0.45)
    rgb(ctx, shade(it.color, 0.3))
    ctx.fill()
    ctx.restore()
    ellipse(ctx, -mirror * rx * 0.3, ry * 0.35, rx * 0.3, rx * 0.3)
    rgb(ctx, WHITE)
    ctx.fill()
    ellipse(ctx, mirror * rx * 0.35, -ry * 0.4, rx * 0.14, rx * 0.14)
    rgb(ctx, WHITE, 0.85)
    ctx.fill()
    # upper lid and a lash at the outer corner
    ctx.new_path()
    ctx.arc(0, -ry * 0.1, rx * 1.12, math.radians(20), math.radians(160))
    stroke(f, INK, 2.0)
    if style in (0, 3, 4):
        ctx.move_to(mirror * rx * 1.0, ry * 0.4)
        ctx.line_to(mirror * (rx * 1.0 + 0.04), ry * 0.6)
        stroke(f, INK, 1.5)


def eye_emotion(f, it, mirror):
    if hidden_in_profile(it, mirror):
        return
    if it.view == 's':
        ctx = f.ctx
        ctx.save()
        ctx.scale(0.65, 1)  # the expression seen edge-on
        eye_emotion_front(f, it, 1)
        ctx.restore()
        return
    eye_emotion_front(f, it, mirror)


def eye_emotion_front(f, it, mirror):
    ctx = f.ctx
    kind = it.var % 10
    if kind == 0:  # happy arcs
        ctx.arc(0, -0.04, 0.08, math.radians(20), math.radians(160))
        stroke(f, INK, 2.2)
    elif kind == 1:  # wink on one side
        if mirror > 0:
            ctx.move_to(-0.08, 0.03)
            ctx.line_to(0.07, 0)
            ctx.line_to(-0.08, -0.04)
            stroke(f, INK, 2.2)
        else:
            eye_normal(f, it, mirror)
    elif kind == 2:  # stars
        star(ctx, 0, 0, 0.1)
        fill_stroke(f, (255, 215, 60), shade((255, 215, 60), 0.6), 0.6)
    elif kind == 3:  # hearts
        heart(ctx, 0, -0.01, 0.07)
        fill_stroke(f, (240, 80, 120), (170, 40, 70), 0.6)
    elif kind == 4:  # closed, peaceful
        ctx.arc(0, 0.05, 0.08, math.radians(200), math.radians(340))
        stroke(f, INK, 2.2)
    elif kind == 5:  # tears
        eye_normal(f, it, mirror)
        ellipse(ctx, mirror * 0.05, -0.11, 0.025, 0.04)
        fill_stroke(f, (140, 200, 250), (70, 130, 200), 0.5)
    elif kind == 6:  # angry
        eye_normal(f, it, mirror)
        polygon(ctx, [(-0.14, 0.14), (0.14, 0.14), (0.14, 0.14 - 0.08 * mirror), (-0.14, 0.14 + 0.08 * mirror)])
        rgb(ctx, INK)
        ctx.fill()
    elif kind == 7:  # dizzy spirals
        for i in range(30):
            a = i * 0.5
            r = 0.004 * i
            (ctx.line_to if i else ctx.move_to)(r * math.cos(a), r * math.sin(a))
        stroke(f, INK, 1.4)
    elif kind == 8:  # surprised
        ellipse(ctx, 0, 0, 0.06, 0.09)
        fill_stroke(f, WHITE, INK, 1.2)
        ellipse(ctx, 0, 0, 0.02, 0.025)
        rgb(ctx, INK)
        ctx.fill()
    else:  # sleepy
        ctx.move_to(-0.08, 0)
        ctx.line_to(0.08, 0)
        stroke(f, INK, 2.2)
        ellipse(ctx, 0, -0.03, 0.06, 0.03)
        rgb(ctx, INK, 0.25)
        ctx.fill()


def eyebrow(f, it, mirror):
    if hidden_in_profile(it, mirror):
        return
    ctx = f.ctx
    style = it.var % 5
    tilt = [0.0, 0.025, -0.025, 0.0, 0.015][style] * mirror
    width = [2.0, 2.6, 2.0, 3.2, 1.6][style]
    half = 0.065 if it.view == 's' else 0.1
    ctx.move_to(-half, -0.02 - tilt)
    ctx.curve_to(-half * 0.4, 0.04, half * 0.4, 0.04, half, -0.02 + tilt)
    stroke(f, shade(it.color, 0.45) if sum(it.color) > 300 else it.color, width)


def mouth(f, it):
    ctx = f.ctx
    kind = it.var % 8
    if kind == 0:  # smile
        ctx.arc(0, 0.04, 0.07, math.radians(210), math.radians(330))
        stroke(f, INK, 1.8)
    elif kind == 1:  # open smile
        ctx.move_to(-0.08, 0.03)
        ctx.curve_to(-0.06, -0.09, 0.06, -0.09, 0.08, 0.03)
        ctx.close_path()
        fill_stroke(f, (190, 70, 80), INK, 1.2)
        ellipse(ctx, 0, -0.04, 0.035, 0.018)
        rgb(ctx, (250, 140, 150))
        ctx.fill()
    elif kind == 2:  # cat mouth
        ctx.move_to(-0.07, 0.02)
        ctx.curve_to(-0.05, -0.04, -0.01, -0.03, 0, 0.0)
        ctx.curve_to(0.01, -0.03, 0.05, -0.04, 0.07, 0.02)
        stroke(f, INK, 1.6)
    elif kind == 3:  # "o"
        ellipse(ctx, 0, -0.01, 0.03, 0.04)
        fill_stroke(f, (190, 70, 80), INK, 1.2)
    elif kind == 4:  # flat
        ctx.move_to(-0.05, 0)
        ctx.line_to(0.05, 0)
        stroke(f, INK, 1.6)
    elif kind == 5:  # pout
        ctx.arc(0, -0.06, 0.06, math.radians(40), math.radians(140))
        stroke(f, INK, 1.8)
    elif kind == 6:  # tongue out
        ctx.arc(0, 0.04, 0.07, math.radians(210), math.radians(330))
        stroke(f, INK, 1.8)
        ellipse(ctx, 0.02, -0.05, 0.03, 0.035)
        fill_stroke(f, (240, 110, 130), INK, 0.8)
    else:  # grin with teeth
        ctx.move_to(-0.09, 0.03)
        ctx.curve_to(-0.07, -0.08, 0.07, -0.08, 0.09, 0.03)
        ctx.close_path()
        fill_stroke(f, WHITE, INK, 1.3)
        ctx.move_to(-0.08, 0.0)
        ctx.line_to(0.08, 0.0)
        stroke(f, (200, 190, 190), 0.8)


def mouth_of_view(f, it):
    """In the side view only the front half of the mouth shows, near the face's edge."""
    if it.view != 's':
        mouth(f, it)
        return
    ctx = f.ctx
    ctx.save()
    ctx.rectangle(-0.005, -0.2, 0.3, 0.4)
    ctx.clip()
    ctx.translate(-0.02, 0)
    ctx.scale(0.8, 1)
    mouth(f, it)
    ctx.restore()


def cheeks(f, it, side):
    """Face marks over the cheeks; in the face sprite's units (centre at the nose)."""
    ctx = f.ctx
    kind = it.var % 6
    spots = [0.08] if side else [-0.27, 0.27]
    for x in spots:
        y = -0.02
        if kind in (0, 1):
            ellipse(ctx, x, y, 0.1, 0.05)
            rgb(ctx, BLUSH if kind == 0 else it.color, 0.55)
            ctx.fill()
        elif kind == 2:  # freckles
            for dx, dy in ((-0.05, 0.01), (0, -0.02), (0.05, 0.015), (0.02, 0.03)):
                ellipse(ctx, x + dx, y + dy, 0.012, 0.012)
                rgb(ctx, (170, 110, 80))
                ctx.fill()
        elif kind == 3:
            heart(ctx, x, y, 0.04)
            fill_stroke(f, it.color, shade(it.color, 0.6), 0.5)
        elif kind == 4:
            star(ctx, x, y, 0.05)
            fill_stroke(f, it.color, shade(it.color, 0.6), 0.5)
        else:  # lines of a blush
            for dx in (-0.04, 0, 0.04):
                ctx.move_to(x + dx + 0.015, y + 0.03)
                ctx.line_to(x + dx - 0.015, y - 0.03)
            stroke(f, (230, 100, 110), 1.2)


def draw(f, it, kind):
    mirror = 1 if kind.endswith('left') else -1
    if kind.startswith('eye_normal'):
        eye_normal(f, it, mirror)
    elif kind.startswith('eye_emotion'):
        eye_emotion(f, it, mirror)
    elif kind.startswith('eyebrow'):
        eyebrow(f, it, mirror)
    elif kind == 'mouth':
        mouth_of_view(f, it)
    elif kind == 'face':
        cheeks(f, it, it.view == 's')
    else:
        return False
    return True
