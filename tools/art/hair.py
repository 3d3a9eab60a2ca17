"""Hair on the head of body.py, in head units: the front (bangs over the forehead) and the back
(the mass behind the head). The grey picture takes the player's hair colour; the coloured one
holds what keeps the item's own colour (ribbons, clips, ties)."""
import math

import body
from paint import GREY, ellipse, fill_stroke, heart, polygon, shade, star, stroke

LINE = (120, 120, 120)
SHINE = (255, 255, 255)

CX, CY, RX, RY = body.HEAD


def crown(ctx, grow):
    """The hair's cap over the top of the head, from ear to ear."""
    ctx.move_to(CX - RX - grow, CY + 0.02)
    ctx.curve_to(CX - RX - grow, CY + RY * 1.45 + grow, CX + RX + grow, CY + RY * 1.45 + grow, CX + RX + grow, CY + 0.02)


def bangs(ctx, style, view):
    """Front hair outline: the cap, then the fringe's lower edge from right back to left."""
    g = 0.05
    if view == 's':
        side_bangs(ctx, style)
        return
    crown(ctx, g)
    x0, x1 = CX + RX + g, CX - RX - g
    y = CY + 0.14
    if style == 0:  # straight fringe with soft points
        ctx.line_to(x0, CY - 0.05)
        n = 6
        for i in range(n):
            xa = x0 - (x0 - x1) * (i + 0.5) / n
            xb = x0 - (x0 - x1) * (i + 1) / n
            ctx.curve_to(xa + 0.03, y - 0.02, xa - 0.03, y - 0.02, xb, y + 0.08)
        ctx.line_to(x1, CY - 0.05)
    elif style == 1:  # swept to one side
        ctx.line_to(x0, CY - 0.1)
        ctx.curve_to(x0 - 0.1, CY + 0.05, 0.2, CY + 0.12, 0.05, CY + 0.3)
        ctx.curve_to(-0.15, CY + 0.38, -0.35, CY + 0.3, x1, CY + 0.0)
    elif style == 2:  # parted in the middle
        ctx.line_to(x0, CY - 0.15)
        ctx.curve_to(x0 - 0.05, CY + 0.15, 0.15, CY + 0.35, 0.0, CY + 0.42)
        ctx.curve_to(-0.15, CY + 0.35, x1 + 0.05, CY + 0.15, x1, CY - 0.15)
    elif style == 3:  # spiky
        ctx.line_to(x0, CY - 0.02)
        pts = 5
        for i in range(pts):
            xa = x0 - (x0 - x1) * (i + 0.5) / pts
            xb = x0 - (x0 - x1) * (i + 1) / pts
            ctx.line_to(xa, y - 0.04)
            ctx.line_to(xb, y + 0.12)
        ctx.line_to(x1, CY - 0.02)
    elif style == 4:  # short blunt crop
        ctx.line_to(x0, CY + 0.05)
        ctx.curve_to(x0, y + 0.12, x1, y + 0.12, x1, CY + 0.05)
    else:  # curtain with a long side lock
        ctx.line_to(x0, CY - 0.12)
        ctx.line_to(x0 - 0.1, CY - 0.12)
        ctx.curve_to(x0 - 0.12, CY + 0.1, 0.1, CY + 0.22, -0.1, CY + 0.3)
        ctx.curve_to(-0.25, CY + 0.3, x1 + 0.05, CY + 0.1, x1, CY - 0.05)
    ctx.close_path()


# The fringe's edge seen from the side, by style: from the forehead (+x) back to the ear, as
# (x, y above CY) points; the cap is drawn over them.
SIDE_EDGES = [
    [(0.5, 0.2), (0.44, 0.12), (0.36, 0.2), (0.28, 0.12), (0.16, 0.24), (0.0, 0.26)],  # straight, pointed
    [(0.52, 0.1), (0.42, 0.02), (0.3, 0.14), (0.1, 0.26), (0.0, 0.28)],                  # swept forward
    [(0.48, 0.05), (0.4, -0.12), (0.3, -0.05), (0.2, 0.2), (0.0, 0.26)],                 # parted, to the cheek
    [(0.56, 0.26), (0.42, 0.14), (0.36, 0.3), (0.2, 0.18), (0.1, 0.3), (0.0, 0.3)],      # spiky
    [(0.49, 0.3), (0.3, 0.34), (0.0, 0.34)],                                              # short crop
    [(0.48, 0.12), (0.3, 0.1), (0.14, -0.05), (0.1, -0.18), (0.0, -0.17), (-0.02, 0.1)],  # long side lock
]


SIDE_CAP = (0.02, 0.5, 0.52, 0.56)  # the side head's ellipse grown by the hair's thickness


def side_cap_point(angle):
    cx, cy, rx, ry = SIDE_CAP
    return cx + rx * math.cos(math.radians(angle)), cy + ry * math.sin(math.radians(angle))


def side_bangs(ctx, style):
    """The cap hugs the side head from the nape over the crown to the forehead; the fringe's edge
    runs back from there, a spiky cut breaks the crown into points."""
    ctx.move_to(*side_cap_point(205))
    steps = 14
    for i in range(1, steps + 1):
        a = 205 - (205 - 28) * i / steps
        x, y = side_cap_point(a)
        if style == 3 and 0 < i < steps and i % 2 == 0:
            x, y = side_cap_point(a + 6)
            r = 1.18
            x, y = SIDE_CAP[0] + (x - SIDE_CAP[0]) * r, SIDE_CAP[1] + (y - SIDE_CAP[1]) * r
        ctx.line_to(x, y)
    for x, y in SIDE_EDGES[style]:
        ctx.curve_to(x + 0.04, CY + y + 0.06, x + 0.02, CY + y, x, CY + y)
    ctx.curve_to(-0.2, CY + 0.18, -0.32, CY + 0.0, *side_cap_point(205))
    ctx.close_path()


def front_extra(ctx, style, view):
    """Volume above the cap by style: a top knot, a cowlick or nothing."""
    if view == 's':
        if style % 7 == 4:
            ellipse(ctx, -0.12, CY + RY + 0.12, 0.18, 0.16)  # top bun, set back
            return True
        if style % 7 == 2:
            ctx.move_to(0.1, CY + RY + 0.02)
            ctx.curve_to(0.2, CY + RY + 0.25, 0.36, CY + RY + 0.2, 0.32, CY + RY + 0.08)
            ctx.curve_to(0.26, CY + RY + 0.14, 0.2, CY + RY + 0.06, 0.18, CY + RY - 0.02)
            ctx.close_path()
            return True
        return False
    if style % 7 == 4:
        ellipse(ctx, 0, CY + RY + 0.14, 0.2, 0.17)  # top bun
        return True
    if style % 7 == 2:
        ctx.move_to(0.0, CY + RY + 0.02)
        ctx.curve_to(0.05, CY + RY + 0.25, 0.2, CY + RY + 0.25, 0.18, CY + RY + 0.12)
        ctx.curve_to(0.12, CY + RY + 0.2, 0.07, CY + RY + 0.12, 0.06, CY + RY + 0.0)
        ctx.close_path()
        return True
    return False


def strands(f, style, view):
    ctx = f.ctx
    if view == 's':
        for x in (-0.3, -0.05, 0.2):
            ctx.move_to(x, CY + RY + 0.02)
            ctx.curve_to(x + 0.08, CY + 0.45, x + 0.12, CY + 0.35, x + 0.16, CY + 0.28)
        stroke(f, LINE, 0.7)
        ctx.new_path()
        ctx.arc(CX - 0.02, CY + 0.3, 0.38, math.radians(70), math.radians(110))
        stroke(f, SHINE, 2.4, 0.8)
        return
    for x in (-0.22, 0.0, 0.2):
        ctx.move_to(x * 0.6, CY + RY + 0.02)
        ctx.curve_to(x * 0.8, CY + 0.4, x, CY + 0.3, x * 1.05, CY + 0.2)
    stroke(f, LINE, 0.7)
    ctx.new_path()
    ctx.arc(CX - 0.05, CY + 0.36, 0.3, math.radians(110), math.radians(150))
    stroke(f, SHINE, 2.4, 0.8)


def draw_front(f, it, colored):
    ctx = f.ctx
    style = it.var % 6
    if colored:
        return accent(f, it, front=True)
    if front_extra(ctx, it.var, it.view):
        fill_stroke(f, GREY, LINE)
    bangs(ctx, style, it.view)
    fill_stroke(f, GREY, LINE, 1.1)
    strands(f, style, it.view)


def back_shape(ctx, style, view):
    """The hair behind the head by style: bob, shoulder, long, twin tails, buns, ponytail."""
    side = view == 's'
    top = CY + RY + 0.07
    if style == 0:  # bob
        ctx.move_to(-RX - 0.09, CY - 0.25)
        ctx.curve_to(-RX - 0.12, top + 0.1, RX + 0.12, top + 0.1, RX + 0.09, CY - 0.25)
        ctx.curve_to(RX * 0.5, CY - 0.35, -RX * 0.5, CY - 0.35, -RX - 0.09, CY - 0.25)
    elif style in (1, 2):  # shoulder length, long
        bottom = CY - 0.5 if style == 1 else CY - 0.68
        ctx.move_to(-RX - 0.1, bottom + 0.05)
        ctx.curve_to(-RX - 0.2, top + 0.1, RX + 0.2, top + 0.1, RX + 0.1, bottom + 0.05)
        for i in range(4):
            xa = RX + 0.1 - (2 * RX + 0.2) * (i + 0.5) / 4
            xb = RX + 0.1 - (2 * RX + 0.2) * (i + 1) / 4
            ctx.curve_to(xa + 0.05, bottom - 0.03, xa - 0.05, bottom - 0.03, xb, bottom + 0.05)
    elif style == 3:  # twin tails
        ellipse(ctx, 0, CY + 0.05, RX + 0.06, RY + 0.05)
        for s in ((-1,) if side else (-1, 1)):
            x = s * (RX + 0.1) if not side else -RX - 0.05
            ctx.move_to(x, CY + 0.3)
            ctx.curve_to(x + s * 0.3, CY + 0.2, x + s * 0.15, CY - 0.5, x + s * 0.02, CY - 0.62)
            ctx.curve_to(x - s * 0.1, CY - 0.3, x - s * 0.05, CY, x, CY + 0.3)
            ctx.close_path()
        return
    elif style == 4:  # two buns
        ellipse(ctx, 0, CY + 0.05, RX + 0.05, RY + 0.04)
        for s in ((-1,) if side else (-1, 1)):
            ellipse(ctx, s * 0.42 if not side else -0.42, CY + RY - 0.02, 0.19, 0.19)
        return
    else:  # ponytail
        ellipse(ctx, 0, CY + 0.05, RX + 0.05, RY + 0.05)
        x = -RX - 0.05 if side else 0
        ctx.move_to(x - 0.08, CY + 0.35)
        ctx.curve_to(x - 0.35, CY + 0.2, x - 0.2, CY - 0.45, x + 0.05, CY - 0.62)
        ctx.curve_to(x + 0.0, CY - 0.3, x + 0.15, CY + 0.1, x + 0.08, CY + 0.35)
    ctx.close_path()


def draw_back(f, it, colored):
    if colored:
        return accent(f, it, front=False)
    back_shape(f.ctx, it.var % 6, it.view)
    fill_stroke(f, shade(GREY, 0.9), LINE, 1.1)


def accent(f, it, front):
    """What keeps the item's colour: a clip, a bow, hair ties."""
    ctx = f.ctx
    kind = it.var % 4
    c, line = it.color, shade(it.color, 0.55)
    if front:
        x, y = (0.3, CY + 0.42) if it.view != 's' else (0.1, CY + 0.46)
        if kind == 0:
            polygon(ctx, [(x - 0.1, y), (x + 0.1, y + 0.05), (x + 0.1, y - 0.01), (x - 0.1, y - 0.06)])
            fill_stroke(f, c, line, 0.8)
        elif kind == 1:
            star(ctx, x, y, 0.07)
            fill_stroke(f, c, line, 0.8)
        elif kind == 2:
            heart(ctx, x, y, 0.06)
            fill_stroke(f, c, line, 0.8)
        # kind 3: nothing of the item's own colour on this fringe
        return
    style = it.var % 6
    if style == 3:
        spots = [(-RX - 0.12, CY + 0.25)] if it.view == 's' else [(-RX - 0.12, CY + 0.26), (RX + 0.12, CY + 0.26)]
    elif style == 5:
        spots = [(-RX - 0.1 if it.view == 's' else 0.0, CY + 0.3)]
    elif style == 4:
        spots = [(-0.42, CY + RY - 0.2)] if it.view == 's' else [(-0.42, CY + RY - 0.2), (0.42, CY + RY - 0.2)]
    else:
        return
    for x, y in spots:
        for s in (-1, 1):  # a bow of two loops
            polygon(ctx, [(x, y), (x + s * 0.12, y + 0.07), (x + s * 0.12, y - 0.07)])
            fill_stroke(f, c, line, 0.8)
        ellipse(ctx, x, y, 0.035, 0.035)
        fill_stroke(f, shade(c, 0.85), line, 0.8)


def draw(f, it, kind):
    if kind.startswith('hair_front'):
        draw_front(f, it, kind.endswith('_colored'))
    elif kind.startswith('hair_back'):
        draw_back(f, it, kind.endswith('_colored'))
    else:
        return False
    return True


