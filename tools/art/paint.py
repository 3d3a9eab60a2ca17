"""Drawing helpers over pycairo: colours, outlined shapes, a mapping from rig units to pixels."""
import colorsys
import math
import zlib

import cairo

# Item colours by the first word of the item's name; other words get a colour from their hash.
WORD_COLORS = {
    'Sunny': (250, 204, 64), 'Velvet': (150, 30, 60), 'Misty': (135, 170, 220), 'Cocoa': (120, 80, 55),
    'Starlit': (40, 50, 110), 'Minty': (120, 210, 170), 'Ember': (220, 80, 40), 'Pebble': (130, 130, 125),
    'Lilac': (190, 160, 220), 'Breezy': (120, 190, 240), 'Maple': (190, 70, 40), 'Coral': (250, 120, 110),
    'Frosty': (215, 235, 250), 'Honey': (230, 170, 50), 'Indigo': (70, 60, 160), 'Jade': (40, 150, 100),
    'Lemon': (245, 235, 90), 'Moss': (100, 130, 60), 'Nutmeg': (150, 100, 60), 'Olive': (128, 128, 50),
    'Plum': (120, 50, 110), 'Quartz': (235, 200, 215), 'Rosy': (240, 130, 160), 'Sage': (150, 175, 130),
    'Tidal': (30, 120, 150), 'Umber': (100, 70, 50), 'Violet': (140, 80, 200), 'Willow': (160, 190, 110),
    'Amber': (240, 150, 30), 'Birch': (225, 210, 180), 'Cider': (200, 120, 50), 'Dune': (215, 185, 140),
    'Fern': (80, 160, 80), 'Ginger': (210, 110, 50), 'Hazel': (150, 110, 70), 'Iris': (90, 90, 200),
    'Juniper': (60, 100, 90), 'Kiwi': (150, 200, 60), 'Lotus': (240, 170, 200), 'Meadow': (110, 190, 90),
    'Nova': (255, 230, 150), 'Opal': (200, 230, 230), 'Pepper': (60, 60, 60), 'Rain': (110, 140, 180),
    'Sorbet': (250, 160, 130), 'Tulip': (230, 80, 120), 'Urchin': (70, 40, 90), 'Vanilla': (250, 240, 210),
    'Wren': (160, 120, 90), 'Yuzu': (250, 215, 60), 'Zephyr': (180, 220, 240), 'Clover': (70, 170, 70),
}
GREY = (236, 236, 236)  # tinted by the renderer's colour
INK = (58, 42, 48)


def hashed(text):
    return zlib.crc32(text.encode())


def color_of(word):
    if word in WORD_COLORS:
        return WORD_COLORS[word]
    h = hashed(word)
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, 0.45 + (h >> 9) % 40 / 100.0, 0.75 + (h >> 17) % 20 / 100.0)
    return int(r * 255), int(g * 255), int(b * 255)


def shade(c, k):
    """k < 1 darkens, k > 1 lightens towards white."""
    if k <= 1:
        return tuple(int(v * k) for v in c)
    t = k - 1
    return tuple(int(v + (255 - v) * t) for v in c)


def rgb(ctx, c, a=1.0):
    ctx.set_source_rgba(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, a)


def filled(ctx, c, line=None, width=2.0, a=1.0):
    """Fills the current path in `c`, then strokes it in `line` when one is given."""
    rgb(ctx, c, a)
    if line is None:
        ctx.fill()
        return
    ctx.fill_preserve()
    rgb(ctx, line)
    ctx.set_line_width(width)
    ctx.stroke()


def fill_stroke(f, fill, line=None, width=1.0, a=1.0):
    """Fills the current path of frame f and outlines it `width` times the frame's line."""
    ctx = f.ctx
    rgb(ctx, fill, a)
    if line is None:
        ctx.fill()
        return
    ctx.fill_preserve()
    rgb(ctx, line, a)
    ctx.set_line_width(f.lw * width)
    ctx.stroke()


def stroke(f, line, width=1.0, a=1.0):
    rgb(f.ctx, line, a)
    f.ctx.set_line_width(f.lw * width)
    f.ctx.stroke()


class Frame:
    """A sprite of w x h pixels whose centre sits at (cx, cy) rig units, px pixels a unit.
    Drawing calls take rig units with y up."""

    def __init__(self, w, h, cx=0.0, cy=0.0, px=100.0):
        self.w, self.h = w, h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        ctx = cairo.Context(self.surface)
        ctx.translate(w / 2.0, h / 2.0)
        ctx.scale(px, -px)
        ctx.translate(-cx, -cy)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx = ctx
        self.px = px
        self.lw = 2.2 / px  # outline width: about two pixels



def ellipse(ctx, x, y, rx, ry):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def capsule(ctx, x, y0, y1, r0, r1=None):
    """A limb from (x, y0) to (x, y1), radius r0 at the top and r1 at the bottom."""
    r1 = r0 if r1 is None else r1
    top, bot = max(y0, y1), min(y0, y1)
    ctx.new_sub_path()
    ctx.arc(x, top, r0, 0, math.pi)
    ctx.arc(x, bot, r1, math.pi, 2 * math.pi)
    ctx.close_path()


def polygon(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def star(ctx, x, y, r, points=5, inner=0.45, turn=math.pi / 2):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = turn + i * math.pi / points
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    polygon(ctx, pts)


def heart(ctx, x, y, s):
    """A heart of width about 2s centred at (x, y), y up."""
    ctx.move_to(x, y - s)
    ctx.curve_to(x - s * 1.6, y + s * 0.1, x - s * 0.6, y + s * 1.3, x, y + s * 0.45)
    ctx.curve_to(x + s * 0.6, y + s * 1.3, x + s * 1.6, y + s * 0.1, x, y - s)
    ctx.close_path()
