"""Clothes on the body of body.py, per sprite kind: tops, outers, trousers, skirts, one-pieces,
shoes and socks. `it` carries the item's colour, a variant number and the view."""

import body
from paint import capsule, ellipse, fill_stroke, polygon, rgb, rounded_rect, shade, star, stroke


def line_of(c):
    return shade(c, 0.62)


def pattern(f, it, clip_path):
    """Stripes, dots, a star or nothing over the current clip, by variant."""
    ctx = f.ctx
    kind = it.var % 5
    light = shade(it.color, 1.45) if sum(it.color) < 450 else shade(it.color, 0.8)
    ctx.save()
    clip_path()
    ctx.clip()
    if kind == 1:
        for i in range(-12, 12):
            ctx.rectangle(-2, i * 0.12, 4, 0.045)
        rgb(ctx, light)
        ctx.fill()
    elif kind == 2:
        for i in range(-8, 9):
            for j in range(-8, 9):
                ellipse(ctx, i * 0.14 + (j % 2) * 0.07, j * 0.12, 0.025, 0.025)
        rgb(ctx, light)
        ctx.fill()
    elif kind == 3:
        star(ctx, 0.0, 0.5, 0.14)
        rgb(ctx, light)
        ctx.fill()
    ctx.restore()


def neckline(f, it, top=0.94):
    ctx = f.ctx
    if it.var % 3 == 0:
        ellipse(ctx, 0, top + 0.02, 0.13, 0.09)
    elif it.var % 3 == 1:
        polygon(ctx, [(-0.14, top + 0.03), (0.14, top + 0.03), (0, top - 0.17)])
    else:
        polygon(ctx, [(-0.16, top + 0.04), (0, top - 0.08), (0.16, top + 0.04), (0.14, top - 0.1), (0, top - 0.12),
                      (-0.14, top - 0.1)])
    fill_stroke(f, body.SKIN_SHADE if it.var % 3 < 2 else shade(it.color, 1.5), line_of(it.color), 0.9)


def top_torso(f, it, bottom=0.02, grow=0.05):
    path = lambda: body.torso_path(f.ctx, it.view, grow, 0.94, bottom)
    path()
    fill_stroke(f, it.color, line_of(it.color))
    pattern(f, it, path)
    path()
    stroke(f, line_of(it.color))
    if it.view != 's':
        neckline(f, it)


def sleeve(f, it, upper, long_sleeve, r=0.135, cuff=True):
    if upper:
        capsule(f.ctx, 0, 0.02, -0.32 if not long_sleeve else -0.62, r, r * 0.92)
    elif long_sleeve:
        capsule(f.ctx, 0, 0.02, -0.4, r * 0.92, r * 0.85)
    else:
        return
    fill_stroke(f, it.color, line_of(it.color))
    if cuff and (long_sleeve != upper):
        y = -0.32 if upper else -0.4
        f.ctx.rectangle(-r, y - 0.02, 2 * r, 0.06)
        fill_stroke(f, shade(it.color, 0.85), line_of(it.color), 0.7)


def short_sleeves(it):
    return it.var % 4 in (0, 1)


def draw_top_inner(f, it, part):
    if part == 'torso':
        top_torso(f, it)
    elif part in ('upperarm', 'forearm'):
        sleeve(f, it, part == 'upperarm', not short_sleeves(it))
    elif part == 'overcollar':
        collar(f, it)


def collar(f, it):
    c = shade(it.color, 1.35)
    for s in (-1, 1):
        polygon(f.ctx, [(0, 0.86), (s * 0.2, 0.99), (s * 0.3, 0.9), (s * 0.06, 0.8)])
        fill_stroke(f, c, line_of(it.color), 0.8)


def draw_top_outer(f, it, part):
    ctx = f.ctx
    if part in ('upperarm', 'forearm'):
        sleeve(f, it, part == 'upperarm', it.var % 5 != 4, r=0.145)
        return
    if part == 'overcollar':
        collar(f, it)
        return
    if part != 'torso':
        return
    length = -0.08 - (it.var % 3) * 0.0
    for s in (-1, 1):  # two front panels, open in the middle
        ctx.save()
        ctx.rectangle(0.07 if s > 0 else -2.07, -2, 2, 4)
        ctx.clip()
        body.torso_path(ctx, it.view, 0.08, 0.96, length)
        fill_stroke(f, it.color, line_of(it.color))
        ctx.restore()
        polygon(ctx, [(s * 0.07, 0.45), (s * 0.07, 0.95), (s * 0.28, 0.98), (s * 0.2, 0.8)])  # lapel
        fill_stroke(f, shade(it.color, 0.85), line_of(it.color), 0.8)
    if it.view == 's':
        body.torso_path(ctx, it.view, 0.08, 0.96, length)
        fill_stroke(f, it.color, line_of(it.color))
    for y in (0.2, 0.4):  # buttons and pockets
        ellipse(ctx, 0.11, y + 0.1, 0.025, 0.025)
        fill_stroke(f, shade(it.color, 0.6))
    rounded_rect(ctx, -0.36, 0.08, 0.18, 0.12, 0.03)
    stroke(f, line_of(it.color), 0.8)


def trouser_leg(f, it, part, shorts):
    if part == 'thigh':
        capsule(f.ctx, 0, 0.04, -0.36 if shorts else -0.8, 0.19, 0.17)
    elif not shorts:
        capsule(f.ctx, 0, 0.02, -0.62, 0.165, 0.15)
    else:
        return
    fill_stroke(f, it.color, line_of(it.color))
    f.ctx.move_to(0.02, 0.0)
    f.ctx.line_to(0.02, -0.3)
    stroke(f, shade(it.color, 0.8), 0.6)


def draw_pants(f, it, part):
    shorts = it.var % 3 == 2
    if part == 'hip':
        body.hip_path(f.ctx, it.view, 0.05)
        fill_stroke(f, it.color, line_of(it.color))
        f.ctx.rectangle(-0.42 if it.view != 's' else -0.33, 0.14, 0.84 if it.view != 's' else 0.66, 0.09)
        fill_stroke(f, shade(it.color, 0.8), line_of(it.color), 0.7)  # waistband
    elif part in ('thigh', 'shin'):
        trouser_leg(f, it, part, shorts)


def skirt_path(ctx, it, top=0.22, flare=None):
    length = [-0.25, -0.4, -0.55][it.var % 3]
    flare = 0.5 + (it.var % 2) * 0.08 if flare is None else flare
    w = 0.37 if it.view != 's' else 0.3
    ctx.move_to(-w, top)
    ctx.line_to(w, top)
    ctx.curve_to(w + 0.05, top - 0.1, flare, length + 0.1, flare, length)
    ctx.curve_to(flare * 0.5, length - 0.05, -flare * 0.5, length - 0.05, -flare, length)
    ctx.curve_to(-flare, length + 0.1, -w - 0.05, top - 0.1, -w, top)
    ctx.close_path()


def draw_skirt(f, it, part):
    if part != 'skirt':
        return
    ctx = f.ctx
    path = lambda: skirt_path(ctx, it)
    path()
    fill_stroke(f, it.color, line_of(it.color))
    pattern(f, it, path)
    length = [-0.25, -0.4, -0.55][it.var % 3]
    for x in (-0.3, -0.1, 0.1, 0.3):  # pleats
        ctx.move_to(x * 0.8, 0.15)
        ctx.line_to(x * 1.3, length + 0.02)
    stroke(f, shade(it.color, 0.75), 0.6)
    path()
    stroke(f, line_of(it.color))
    ctx.rectangle(-0.38, 0.15, 0.76, 0.08)
    fill_stroke(f, shade(it.color, 0.85), line_of(it.color), 0.7)


def draw_onepiece(f, it, part):
    if part == 'torso':
        top_torso(f, it, bottom=-0.02)
        ctx = f.ctx
        ctx.move_to(-0.3, 0.3)
        ctx.curve_to(-0.1, 0.26, 0.1, 0.26, 0.3, 0.3)  # waist seam
        stroke(f, line_of(it.color), 0.8)
    elif part in ('upperarm', 'forearm'):
        if it.var % 3 != 0:
            sleeve(f, it, part == 'upperarm', it.var % 3 == 2)
    elif part == 'hip':
        body.hip_path(f.ctx, it.view, 0.06)
        fill_stroke(f, it.color, line_of(it.color))
    elif part == 'skirt':
        skirt_path(f.ctx, it, top=0.24, flare=0.56)
        fill_stroke(f, it.color, line_of(it.color))
        pattern(f, it, lambda: skirt_path(f.ctx, it, top=0.24, flare=0.56))
        f.ctx.move_to(-0.5, -0.38)
        f.ctx.curve_to(-0.2, -0.45, 0.2, -0.45, 0.5, -0.38)
        stroke(f, shade(it.color, 1.4), 1.5)  # hem trim


def draw_shoes(f, it, part):
    ctx = f.ctx
    if part == 'thigh':  # tall boots reach over the knee
        capsule(ctx, 0, -0.45, -0.8, 0.185, 0.175)
        fill_stroke(f, it.color, line_of(it.color))
        return
    if part != 'shin':
        return
    style = it.var % 4
    if style in (1, 2):  # boots
        top = -0.1 if style == 1 else -0.4
        capsule(ctx, 0, top, -0.66, 0.16, 0.14)
        fill_stroke(f, it.color, line_of(it.color))
    body.foot(ctx, it.view, 0.045)
    fill_stroke(f, it.color, line_of(it.color))
    ctx.rectangle(-0.17, -0.8, 0.36, 0.05)  # sole
    fill_stroke(f, shade(it.color, 0.5))
    if style == 3:  # a strap
        ctx.rectangle(-0.14, -0.66, 0.28, 0.035)
        fill_stroke(f, shade(it.color, 0.7))
    if style == 0:
        ellipse(ctx, 0.0 if it.view != 's' else 0.08, -0.68, 0.04, 0.02)
        fill_stroke(f, (255, 255, 255))


def draw_socks(f, it, part):
    ctx = f.ctx
    if part == 'thigh':
        capsule(ctx, 0, -0.1, -0.8, 0.172, 0.14)
    elif part == 'shin':
        top = [-0.45, -0.1, 0.0][it.var % 3]
        capsule(ctx, 0, top, -0.68, 0.142, 0.108)
        fill_stroke(f, it.color, line_of(it.color))
        body.foot(ctx, it.view, 0.01)
    else:
        return
    fill_stroke(f, it.color, line_of(it.color))
    if it.var % 2:
        for y in (-0.2, -0.35, -0.5):
            ctx.rectangle(-0.2, y, 0.4, 0.04)
        ctx.save()
        capsule(ctx, 0, 0.0, -0.68, 0.14, 0.11)
        ctx.clip()
        rgb(ctx, shade(it.color, 1.5))
        ctx.fill()
        ctx.restore()


DRAW = {'top_inner': draw_top_inner, 'top_outer': draw_top_outer, 'bottom_pants': draw_pants,
        'bottom_skirt': draw_skirt, 'onepiece': draw_onepiece, 'shoes': draw_shoes, 'socks': draw_socks}

PARTS = ('overcollar', 'upperarm', 'forearm', 'torso', 'skirt', 'hip', 'thigh', 'shin')


def draw(f, it, kind):
    """True when the kind is a piece of clothing (drawn, or left empty where that cut has none)."""
    for prefix, fn in DRAW.items():
        if kind.startswith(prefix):
            part = next((p for p in PARTS if p in kind), '')
            fn(f, it, part)
            return True
    return False


