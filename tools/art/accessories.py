"""Accessories by kind, in the units of their bones (see rig.py): hats, glasses, masks,
stickers, necklaces, wings, earrings, charms and backdrops."""
import math

import body
from paint import ellipse, fill_stroke, heart, polygon, rgb, rounded_rect, shade, star, stroke


def line_of(c):
    return shade(c, 0.55)


def hat(f, it, back):
    ctx = f.ctx
    c, l = it.color, line_of(it.color)
    top = body.HEAD[1] + body.HEAD[3]  # head top, about 1.0
    kind = it.var % 5
    if back:  # the brim behind the head
        ellipse(ctx, 0, top - 0.08, 0.46, 0.08)
        fill_stroke(f, shade(c, 0.8), l)
        return
    if kind == 0:  # beret
        ellipse(ctx, 0.05, top + 0.02, 0.4, 0.16)
        fill_stroke(f, c, l)
        ellipse(ctx, 0.05, top + 0.18, 0.03, 0.03)
        fill_stroke(f, c, l)
    elif kind == 1:  # cap with a peak
        ctx.arc(0, top - 0.1, 0.42, 0, math.pi)
        ctx.close_path()
        fill_stroke(f, c, l)
        ellipse(ctx, 0.18, top - 0.1, 0.28, 0.05)
        fill_stroke(f, shade(c, 0.8), l)
    elif kind == 2:  # crown
        polygon(ctx, [(-0.25, top - 0.1), (0.25, top - 0.1), (0.28, top + 0.2), (0.14, top + 0.06), (0, top + 0.24),
                      (-0.14, top + 0.06), (-0.28, top + 0.2)])
        fill_stroke(f, (250, 205, 70), (170, 120, 30))
        ellipse(ctx, 0, top - 0.02, 0.04, 0.04)
        fill_stroke(f, c, l, 0.6)
    elif kind == 3:  # cat ears
        for s in (-1, 1):
            polygon(ctx, [(s * 0.18, top - 0.06), (s * 0.42, top - 0.2), (s * 0.38, top + 0.22)])
            fill_stroke(f, c, l)
            polygon(ctx, [(s * 0.24, top - 0.07), (s * 0.38, top - 0.15), (s * 0.36, top + 0.1)])
            fill_stroke(f, (250, 180, 190))
    else:  # big bow
        for s in (-1, 1):
            polygon(ctx, [(0, top), (s * 0.3, top + 0.15), (s * 0.32, top - 0.12)])
            fill_stroke(f, c, l)
        ellipse(ctx, 0, top, 0.06, 0.06)
        fill_stroke(f, shade(c, 0.8), l)


EYE_DROP = -0.08  # the eyes sit this far below the glasses' sprite centre


def glasses(f, it):
    ctx = f.ctx
    frame = shade(it.color, 0.5)
    if it.view == 's':  # one lens before the eye, the arm back to the ear
        ellipse(ctx, 0.1, EYE_DROP, 0.05, 0.09)
        rgb(ctx, it.color, 0.35)
        ctx.fill_preserve()
        stroke(f, frame, 1.6)
        ctx.move_to(0.06, EYE_DROP + 0.05)
        ctx.line_to(-0.29, EYE_DROP + 0.08)
        stroke(f, frame, 1.6)
        return
    for s in (-1, 1):
        ellipse(ctx, s * 0.2, EYE_DROP, 0.11, 0.09)
        rgb(ctx, it.color, 0.35)
        ctx.fill_preserve()
        stroke(f, frame, 1.6)
    ctx.move_to(-0.09, EYE_DROP + 0.02)
    ctx.curve_to(-0.04, EYE_DROP + 0.05, 0.04, EYE_DROP + 0.05, 0.09, EYE_DROP + 0.02)
    stroke(f, frame, 1.6)
    for s in (-1, 1):  # the arms' hinges
        ctx.move_to(s * 0.31, EYE_DROP + 0.02)
        ctx.line_to(s * 0.34, EYE_DROP + 0.04)
        stroke(f, frame, 1.6)


def mask(f, it):
    rounded_rect(f.ctx, -0.15, -0.1, 0.3, 0.17, 0.05)
    fill_stroke(f, it.color, line_of(it.color))
    for y in (-0.03, 0.02):
        f.ctx.move_to(-0.12, y)
        f.ctx.line_to(0.12, y)
    stroke(f, shade(it.color, 0.8), 0.6)


def sticker(f, it):
    x = 0.3 if it.view != 's' else 0.12
    if it.var % 3 == 0:
        star(f.ctx, x, -0.08, 0.07)
    elif it.var % 3 == 1:
        heart(f.ctx, x, -0.08, 0.06)
    else:
        f.ctx.save()
        f.ctx.translate(x, -0.06)
        f.ctx.rotate(0.5)
        rounded_rect(f.ctx, -0.1, -0.035, 0.2, 0.07, 0.03)
        f.ctx.restore()
    fill_stroke(f, it.color, line_of(it.color), 0.8)


def necklace(f, it):
    ctx = f.ctx
    kind = it.var % 3
    if kind == 2:  # scarf
        ctx.move_to(-0.26, 0.98)
        ctx.curve_to(-0.2, 0.8, 0.2, 0.8, 0.26, 0.98)
        ctx.line_to(0.2, 1.05)
        ctx.curve_to(0.1, 0.92, -0.1, 0.92, -0.2, 1.05)
        ctx.close_path()
        fill_stroke(f, it.color, line_of(it.color))
        rounded_rect(ctx, 0.06, 0.62, 0.1, 0.26, 0.03)
        fill_stroke(f, it.color, line_of(it.color))
        return
    ctx.arc(0, 1.0, 0.17, math.radians(200), math.radians(340))
    stroke(f, (200, 170, 90) if kind == 0 else (240, 240, 240), 1.4)
    if kind == 0:
        heart(ctx, 0, 0.8, 0.05)
    else:
        ellipse(ctx, 0, 0.81, 0.045, 0.045)
    fill_stroke(f, it.color, line_of(it.color), 0.8)


def wings(f, it, back):
    ctx = f.ctx
    if back:
        for s in (-1, 1):
            ctx.move_to(s * 0.15, 0.7)
            ctx.curve_to(s * 0.5, 1.05, s * 0.62, 0.7, s * 0.46, 0.4)
            ctx.curve_to(s * 0.35, 0.3, s * 0.2, 0.4, s * 0.15, 0.7)
            ctx.close_path()
            fill_stroke(f, shade(it.color, 1.3), line_of(it.color))
        return
    ctx.move_to(-0.3, 0.85)  # a sash across the front
    ctx.line_to(0.32, 0.1)
    stroke(f, it.color, 5.0)
    star(ctx, 0.0, 0.5, 0.08)
    fill_stroke(f, shade(it.color, 1.4), line_of(it.color), 0.7)


def earring(f, it, skin):
    ctx = f.ctx
    if skin:  # a pointed ear
        polygon(ctx, [(-0.08, 0.08), (0.22, 0.22), (-0.02, -0.1)])
        fill_stroke(f, body.SKIN, body.SKIN_LINE)
        return
    ellipse(ctx, 0, -0.08, 0.025, 0.025)
    fill_stroke(f, (230, 200, 100), (150, 120, 40), 0.6)
    ctx.move_to(0, -0.1)
    ctx.line_to(0, -0.18)
    stroke(f, (200, 170, 90), 1.0)
    (star if it.var % 2 else heart)(ctx, 0, -0.22, 0.05)
    fill_stroke(f, it.color, line_of(it.color), 0.6)


def charm(f, it):
    ctx = f.ctx
    kind = it.var % 3
    if kind == 0:  # a star wand
        ctx.move_to(0, -0.05)
        ctx.line_to(0.14, 0.16)
        stroke(f, (150, 110, 70), 1.5)
        star(ctx, 0.15, 0.17, 0.07)
    elif kind == 1:  # a small bag
        rounded_rect(ctx, -0.12, -0.2, 0.24, 0.16, 0.04)
        fill_stroke(f, it.color, line_of(it.color))
        ctx.arc(0, -0.04, 0.07, 0, math.pi)
        stroke(f, line_of(it.color), 1.0)
        return
    else:  # a flower
        for i in range(5):
            a = i * 2 * math.pi / 5
            ellipse(ctx, 0.06 * math.cos(a), 0.06 * math.sin(a), 0.045, 0.045)
    fill_stroke(f, it.color, line_of(it.color), 0.7)


def backdrop(f, it):
    ctx = f.ctx
    kind = it.var % 4
    c = it.color
    if kind == 0:  # glow
        for r, a in ((1.5, 0.12), (1.2, 0.16), (0.9, 0.2)):
            ellipse(ctx, 0, 0.9, r, r)
            rgb(ctx, shade(c, 1.3), a)
            ctx.fill()
    elif kind == 1:  # rainbow
        for i, col in enumerate([(240, 90, 90), (250, 170, 60), (250, 230, 90), (120, 200, 110), (100, 160, 240)]):
            ctx.new_path()
            ctx.arc(0, 0.2, 1.7 - i * 0.1, 0, math.pi)
            stroke(f, col, 14.0, 0.8)
    elif kind == 2:  # stars
        for i in range(14):
            a = i * 2.4
            r = 0.9 + (i % 4) * 0.25
            star(ctx, r * math.cos(a), 0.9 + r * math.sin(a), 0.09 + (i % 3) * 0.04)
            fill_stroke(f, c, line_of(c), 0.8)
    else:  # bubbles
        for i in range(12):
            a = i * 2.1
            r = 1.0 + (i % 3) * 0.3
            ellipse(ctx, r * math.cos(a), 0.9 + r * math.sin(a), 0.12 + (i % 2) * 0.06, 0.12 + (i % 2) * 0.06)
            rgb(ctx, shade(c, 1.4), 0.5)
            ctx.fill_preserve()
            stroke(f, line_of(c), 0.8)


def draw(f, it, kind):
    if not kind.startswith('accessory_'):
        return False
    k = kind[len('accessory_'):]
    if k.startswith('head'):
        hat(f, it, k.endswith('back'))
    elif k == 'eye':
        glasses(f, it)
    elif k == 'mouth':
        mask(f, it)
    elif k == 'face':
        sticker(f, it)
    elif k == 'neck':
        necklace(f, it)
    elif k.startswith('body'):
        wings(f, it, k.endswith('back'))
    elif k.startswith('ear'):
        earring(f, it, k.endswith('skin'))
    elif k.startswith('hand'):
        charm(f, it)
    elif k == 'background':
        backdrop(f, it)
    return True


