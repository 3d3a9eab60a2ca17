"""The OX quiz hall's pictures: the host's stage, the O and X answer floors seen
from above (a tinted pad with its big letter), the host's podium, the timer bar, and the O and X marks
of the answer panel. Sprite pixels, y down; the podium's foot sits on the bottom edge."""
import math

from paint import ellipse, filled, polygon, rgb, rounded_rect, shade

STAGE, BAR = (196, 150, 104), (255, 204, 76)
O_PAD, X_PAD = (96, 150, 235), (236, 104, 110)
WHITE, INK = (255, 255, 255), (60, 50, 45)
PODIUM, PODIUM_TOP = (128, 92, 170), (176, 140, 214)


def ring(ctx, cx, cy, r, width, c):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    rgb(ctx, c)
    ctx.set_line_width(width)
    ctx.stroke()


def cross(ctx, cx, cy, r, width, c):
    rgb(ctx, c)
    ctx.set_line_width(width)
    ctx.set_line_cap(1)  # round
    for dx in (-r, r):
        ctx.move_to(cx - dx, cy - r)
        ctx.line_to(cx + dx, cy + r)
    ctx.stroke()


def pad(ctx, w, h, base, mark):
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 24)
    filled(ctx, base, shade(base, 0.7), 6)
    rounded_rect(ctx, 18, 18, w - 36, h - 36, 16)
    filled(ctx, shade(base, 1.12))
    r = min(w, h) * 0.3
    if mark == 'o':
        ring(ctx, w / 2, h / 2, r, r * 0.32, WHITE)
    else:
        cross(ctx, w / 2, h / 2, r * 0.8, r * 0.32, WHITE)


def podium(ctx, w, h):
    ellipse(ctx, w / 2, h * 0.93, w * 0.46, h * 0.06)
    rgb(ctx, (0, 0, 0), 0.18)
    ctx.fill()
    polygon(ctx, [(w * 0.14, h * 0.3), (w * 0.86, h * 0.3), (w * 0.78, h * 0.94), (w * 0.22, h * 0.94)])
    filled(ctx, PODIUM, shade(PODIUM, 0.6))
    rounded_rect(ctx, w * 0.06, h * 0.18, w * 0.88, h * 0.16, 6)
    filled(ctx, PODIUM_TOP, shade(PODIUM, 0.6))
    ring(ctx, w * 0.4, h * 0.6, w * 0.1, 5, WHITE)
    cross(ctx, w * 0.62, h * 0.6, w * 0.08, 5, WHITE)


def draw(ctx, name, w, h):
    """Draws the named OX quiz picture; False when the name is not one of these."""
    if name == 'ox_stage':
        rounded_rect(ctx, 3, 3, w - 6, h - 6, 18)
        filled(ctx, STAGE, shade(STAGE, 0.6), 5)
        for i in range(1, 6):  # boards
            ctx.move_to(w * i / 6, 10)
            ctx.line_to(w * i / 6, h - 10)
        rgb(ctx, shade(STAGE, 0.8))
        ctx.set_line_width(2)
        ctx.stroke()
    elif name == 'ox_bar':
        rounded_rect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
        filled(ctx, BAR, shade(BAR, 0.75), 2)
    elif name == 'ox_floor_o':
        pad(ctx, w, h, O_PAD, 'o')
    elif name == 'ox_floor_x':
        pad(ctx, w, h, X_PAD, 'x')
    elif name == 'ox_podium':
        podium(ctx, w, h)
    elif name == 'ox_mark_o':
        ring(ctx, w / 2, h / 2, w * 0.36, w * 0.14, O_PAD)
    elif name == 'ox_mark_x':
        cross(ctx, w / 2, h / 2, w * 0.3, w * 0.14, X_PAD)
    else:
        return False
    return True
