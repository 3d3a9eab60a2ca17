"""The world's pictures, a top-down three-quarter view: ground tiles, paths, the fence, the pond,
trees, rocks, flowers, lamps, seats, the stage, garden beds and their growth stages, the goose and
its eggs, the hideable objects of the find-the-hidden-object game. Standing things have their pivot at the foot (see World.json) so depth sorting by the
foot's y works. Sprite pixels, y down; the foot sits on the bottom edge."""
import math

from paint import ellipse, filled, polygon, rgb, rounded_rect, shade

LEAF, LEAF_LIGHT, WOOD, DARK_WOOD = (56, 140, 72), (86, 170, 88), (160, 110, 70), (115, 74, 44)
GRASS, BEYOND, SAND, SOIL = (120, 190, 95), (70, 128, 70), (227, 204, 153), (120, 82, 56)
STONE, WATER, SHORE, LAMP = (153, 156, 163), (92, 158, 222), (204, 189, 140), (255, 235, 140)
PETALS = [(245, 140, 178), (255, 220, 90), (204, 158, 242)]
INK = (60, 50, 45)


def tile(ctx, w, h, base, fleck, seed):
    ctx.rectangle(0, 0, w, h)
    filled(ctx, base)
    for i in range(14):  # flecks placed by a fixed walk, the same on every edge so tiles join
        x = (seed * 7 + i * 23) % w
        y = (seed * 3 + i * 37) % h
        ellipse(ctx, x, y, 2.5, 1.5)
        filled(ctx, fleck)


def shadow(ctx, cx, cy, rx, ry):
    ellipse(ctx, cx, cy, rx, ry)
    rgb(ctx, (0, 0, 0), 0.18)
    ctx.fill()


def tree(ctx, w, h, kind):
    foot = h * 0.96
    shadow(ctx, w / 2, foot, w * 0.36, h * 0.05)
    ctx.rectangle(w / 2 - w * 0.07, foot - h * 0.34, w * 0.14, h * 0.34)
    filled(ctx, WOOD, DARK_WOOD)
    if kind == 'pine':
        for i, y in enumerate((0.62, 0.42, 0.22)):
            half = w * (0.46 - i * 0.1)
            polygon(ctx, [(w / 2 - half, h * (y + 0.18)), (w / 2 + half, h * (y + 0.18)), (w / 2, h * (y - 0.2))])
            filled(ctx, shade(LEAF, 0.85), shade(LEAF, 0.55))
        return
    crown = LEAF if kind == 'round' else (240, 170, 200)
    for dx, dy, r in ((-0.2, 0.42, 0.24), (0.2, 0.42, 0.24), (0, 0.3, 0.3), (0, 0.48, 0.26)):
        ellipse(ctx, w / 2 + dx * w, h * dy, r * w, r * w * 0.9)
        filled(ctx, crown, shade(crown, 0.6))
    ellipse(ctx, w * 0.4, h * 0.25, w * 0.14, w * 0.11)
    filled(ctx, shade(crown, 1.3))
    if kind == 'blossom':
        for i in range(9):
            ellipse(ctx, w * (0.25 + (i * 37 % 50) / 100), h * (0.2 + (i * 53 % 35) / 100), 3, 3)
            filled(ctx, (255, 250, 250))


def seat(ctx, w, h, bench):
    shadow(ctx, w / 2, h * 0.92, w * 0.45, h * 0.08)
    for x in ((0.15, 0.85) if bench else (0.22, 0.78)):
        ctx.rectangle(w * x - 3, h * 0.55, 6, h * 0.4)
        filled(ctx, DARK_WOOD)
    rounded_rect(ctx, 3, h * 0.08, w - 6, h * 0.3, 4)  # back
    filled(ctx, WOOD, DARK_WOOD)
    rounded_rect(ctx, 2, h * 0.45, w - 4, h * 0.2, 4)  # seat
    filled(ctx, shade(WOOD, 1.15), DARK_WOOD)


def crop(ctx, w, h, stage):
    foot = h * 0.9
    ellipse(ctx, w / 2, foot, w * 0.3, h * 0.07)
    filled(ctx, shade(SOIL, 0.8))
    if stage == 0:  # a seed mound
        ellipse(ctx, w / 2, foot - 3, 6, 4)
        filled(ctx, shade(SOIL, 1.2), shade(SOIL, 0.6))
        return
    tall = h * (0.25 + 0.2 * stage)
    ctx.move_to(w / 2, foot)
    ctx.line_to(w / 2, foot - tall)
    rgb(ctx, shade(LEAF, 0.8))
    ctx.set_line_width(3)
    ctx.stroke()
    for s in (-1, 1):
        ellipse(ctx, w / 2 + s * 7, foot - tall * 0.55, 7, 3.5)
        filled(ctx, LEAF_LIGHT, shade(LEAF, 0.6), 1.2)
    if stage == 2:
        ellipse(ctx, w / 2, foot - tall, 5, 6)
        filled(ctx, (120, 190, 110), shade(LEAF, 0.6), 1.2)
    if stage == 3:
        for i in range(5):
            a = i * 2 * math.pi / 5
            ellipse(ctx, w / 2 + 6 * math.cos(a), foot - tall + 6 * math.sin(a), 5, 5)
            filled(ctx, PETALS[0], shade(PETALS[0], 0.6), 1)
        ellipse(ctx, w / 2, foot - tall, 4, 4)
        filled(ctx, (255, 220, 90))


def goose(ctx, w, h, walking):
    foot = h * 0.95
    shadow(ctx, w / 2, foot, w * 0.3, h * 0.05)
    for dx in ((-6, 6) if not walking else (-10, 8)):
        ctx.move_to(w / 2 + dx, foot - h * 0.25)
        ctx.line_to(w / 2 + dx, foot)
        rgb(ctx, (240, 150, 50))
        ctx.set_line_width(3)
        ctx.stroke()
    ellipse(ctx, w * 0.45, h * 0.55, w * 0.3, h * 0.2)  # body
    filled(ctx, (250, 250, 248), (150, 150, 150))
    ctx.move_to(w * 0.62, h * 0.5)
    ctx.curve_to(w * 0.72, h * 0.4, w * 0.66, h * 0.2, w * 0.72, h * 0.15)  # neck
    rgb(ctx, (250, 250, 248))
    ctx.set_line_width(9)
    ctx.stroke()
    ellipse(ctx, w * 0.74, h * 0.15, 7, 6)
    filled(ctx, (250, 250, 248), (150, 150, 150), 1.5)
    polygon(ctx, [(w * 0.8, h * 0.13), (w * 0.93, h * 0.16), (w * 0.8, h * 0.19)])
    filled(ctx, (240, 150, 50))
    ellipse(ctx, w * 0.76, h * 0.13, 1.6, 1.6)
    filled(ctx, INK)
    ellipse(ctx, w * 0.38, h * 0.5, w * 0.14, h * 0.08)  # wing
    filled(ctx, (232, 232, 230), (160, 160, 160), 1.2)


def egg(ctx, w, h, golden):
    c = (250, 210, 70) if golden else (250, 244, 230)
    ctx.save()
    ctx.translate(w / 2, h * 0.55)
    ctx.scale(w * 0.4, h * 0.42)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    filled(ctx, c, shade(c, 0.7), 1.5)
    ellipse(ctx, w * 0.4, h * 0.38, 2.5, 4)
    filled(ctx, (255, 255, 255))


def garden_button(ctx, w, h, kind):
    """A round button with what a tap on a garden bed does next."""
    ellipse(ctx, w / 2, h / 2, w * 0.46, h * 0.46)
    filled(ctx, (255, 252, 240), INK, 2.5)
    cx, cy = w / 2, h / 2
    if kind == 'water':  # a watering can and its drops
        rounded_rect(ctx, cx - w * 0.2, cy - h * 0.05, w * 0.3, h * 0.26, 4)
        filled(ctx, (92, 158, 222), INK, 1.5)
        polygon(ctx, [(cx + w * 0.08, cy + h * 0.02), (cx + w * 0.3, cy - h * 0.14), (cx + w * 0.32, cy - h * 0.1),
                      (cx + w * 0.1, cy + h * 0.1)])
        filled(ctx, (92, 158, 222), INK, 1.5)
        for dx, dy in ((0.3, 0.0), (0.36, 0.1), (0.26, 0.12)):
            ellipse(ctx, cx + w * dx - w * 0.06, cy + h * dy - h * 0.02, 2.2, 3)
            filled(ctx, (120, 190, 245))
    elif kind == 'removewilt':  # a wilted stalk and a cross
        ctx.move_to(cx - w * 0.05, cy + h * 0.28)
        ctx.curve_to(cx - w * 0.05, cy, cx + w * 0.05, cy - h * 0.12, cx + w * 0.2, cy - h * 0.02)
        rgb(ctx, (140, 110, 70))
        ctx.set_line_width(3)
        ctx.stroke()
        ellipse(ctx, cx + w * 0.2, cy + h * 0.02, w * 0.07, h * 0.05)
        filled(ctx, (150, 115, 70), INK, 1)
        for a, b in (((-0.22, -0.22), (0.0, 0.0)), ((0.0, -0.22), (-0.22, 0.0))):
            ctx.move_to(cx + w * a[0], cy + h * a[1])
            ctx.line_to(cx + w * b[0], cy + h * b[1])
        rgb(ctx, (220, 70, 70))
        ctx.set_line_width(3.5)
        ctx.stroke()
    elif kind == 'removeflower':  # a picked flower
        ctx.move_to(cx, cy + h * 0.3)
        ctx.line_to(cx, cy - h * 0.04)
        rgb(ctx, LEAF)
        ctx.set_line_width(3)
        ctx.stroke()
        for k in range(5):
            a = k * 2 * math.pi / 5
            ellipse(ctx, cx + w * 0.1 * math.cos(a), cy - h * 0.12 + h * 0.1 * math.sin(a), w * 0.07, h * 0.07)
            filled(ctx, PETALS[0], INK, 1)
        ellipse(ctx, cx, cy - h * 0.12, w * 0.05, h * 0.05)
        filled(ctx, (255, 220, 90))
    elif kind == 'reward':  # a gift box
        rounded_rect(ctx, cx - w * 0.22, cy - h * 0.08, w * 0.44, h * 0.32, 3)
        filled(ctx, (245, 140, 178), INK, 1.5)
        rounded_rect(ctx, cx - w * 0.26, cy - h * 0.18, w * 0.52, h * 0.12, 3)
        filled(ctx, (250, 170, 200), INK, 1.5)
        ctx.rectangle(cx - w * 0.04, cy - h * 0.18, w * 0.08, h * 0.42)
        filled(ctx, (255, 220, 90))


def bar(ctx, w, h, fill):
    rounded_rect(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    if fill:
        filled(ctx, (120, 200, 110))
    else:
        filled(ctx, (250, 248, 240), INK, 1.5)


def findobj(ctx, w, h, kind):
    foot = h * 0.94
    shadow(ctx, w / 2, foot, w * 0.34, h * 0.06)
    if kind == 'bear':
        for dx in (-0.22, 0.22):  # ears
            ellipse(ctx, w * (0.5 + dx), h * 0.22, w * 0.1, w * 0.1)
            filled(ctx, (176, 120, 72), (110, 70, 40), 1.5)
        ellipse(ctx, w / 2, h * 0.68, w * 0.3, h * 0.26)  # body
        filled(ctx, (176, 120, 72), (110, 70, 40), 1.5)
        ellipse(ctx, w / 2, h * 0.36, w * 0.24, h * 0.2)  # head
        filled(ctx, (190, 132, 82), (110, 70, 40), 1.5)
        ellipse(ctx, w / 2, h * 0.42, w * 0.1, h * 0.07)
        filled(ctx, (236, 206, 160))
        for dx in (-0.09, 0.09):
            ellipse(ctx, w * (0.5 + dx), h * 0.32, 1.8, 1.8)
            filled(ctx, INK)
    elif kind == 'ball':
        colours = [(235, 70, 70), (255, 255, 255), (70, 130, 230), (255, 210, 60)]
        for i, c in enumerate(colours):
            ctx.move_to(w / 2, h * 0.52)
            ctx.arc(w / 2, h * 0.52, w * 0.38, i * math.pi / 2, (i + 1) * math.pi / 2)
            ctx.close_path()
            filled(ctx, c)
        ellipse(ctx, w / 2, h * 0.52, w * 0.38, w * 0.38)
        rgb(ctx, (90, 90, 110))
        ctx.set_line_width(1.5)
        ctx.stroke()
    elif kind == 'gift':
        ctx.rectangle(w * 0.16, h * 0.4, w * 0.68, h * 0.52)
        filled(ctx, (150, 110, 220), (90, 60, 150), 1.5)
        ctx.rectangle(w * 0.1, h * 0.3, w * 0.8, h * 0.14)  # lid
        filled(ctx, (170, 130, 235), (90, 60, 150), 1.5)
        ctx.rectangle(w * 0.45, h * 0.3, w * 0.1, h * 0.62)  # ribbon
        filled(ctx, (255, 210, 70))
        for dx in (-0.14, 0.14):
            ellipse(ctx, w * (0.5 + dx), h * 0.23, w * 0.12, h * 0.07)
            filled(ctx, (255, 210, 70), (200, 150, 40), 1.2)
    elif kind == 'duck':
        ellipse(ctx, w * 0.46, h * 0.68, w * 0.34, h * 0.2)  # body
        filled(ctx, (255, 214, 60), (200, 150, 30), 1.5)
        ellipse(ctx, w * 0.62, h * 0.36, w * 0.17, w * 0.17)  # head
        filled(ctx, (255, 214, 60), (200, 150, 30), 1.5)
        polygon(ctx, [(w * 0.76, h * 0.36), (w * 0.94, h * 0.4), (w * 0.76, h * 0.45)])
        filled(ctx, (240, 130, 40))
        ellipse(ctx, w * 0.66, h * 0.32, 1.8, 1.8)
        filled(ctx, INK)


def butterfly(ctx, w, h):
    cx, cy = w / 2, h / 2
    for s in (-1, 1):
        ellipse(ctx, cx + s * w * 0.2, cy - h * 0.1, w * 0.2, h * 0.22)
        filled(ctx, (250, 170, 60), INK, 1.2)
        ellipse(ctx, cx + s * w * 0.16, cy + h * 0.18, w * 0.13, h * 0.14)
        filled(ctx, (255, 205, 110), INK, 1.2)
    ellipse(ctx, cx, cy, w * 0.05, h * 0.3)
    filled(ctx, INK)


def balloon(ctx, w, h):
    cx = w / 2
    ctx.move_to(cx, h * 0.62)
    ctx.curve_to(cx - 4, h * 0.75, cx + 4, h * 0.85, cx, h * 0.99)
    rgb(ctx, INK)
    ctx.set_line_width(1.2)
    ctx.stroke()
    ellipse(ctx, cx, h * 0.33, w * 0.4, h * 0.3)
    filled(ctx, (235, 80, 110), shade((235, 80, 110), 0.6), 1.5)
    ellipse(ctx, cx - w * 0.13, h * 0.22, w * 0.08, h * 0.06)
    filled(ctx, (255, 190, 205))


def draw(ctx, name, w, h):
    """Draws the named world picture; False when the name is not one of these."""
    if name == 'ground_grass':
        tile(ctx, w, h, GRASS, shade(GRASS, 1.15), 1)
    elif name == 'ground_beyond':
        tile(ctx, w, h, BEYOND, shade(BEYOND, 0.85), 2)
    elif name == 'path_sand':
        tile(ctx, w, h, SAND, shade(SAND, 0.9), 3)
    elif name == 'fence':
        for x in (6, w - 6):
            ctx.rectangle(x - 3, 4, 6, h - 6)
            filled(ctx, WOOD, DARK_WOOD, 1.5)
        for y in (0.3, 0.6):
            ctx.rectangle(0, h * y, w, 5)
            filled(ctx, shade(WOOD, 1.1), DARK_WOOD, 1.5)
    elif name == 'pond':
        ellipse(ctx, w / 2, h / 2, w * 0.48, h * 0.46)
        filled(ctx, SHORE)
        ellipse(ctx, w / 2, h / 2, w * 0.42, h * 0.38)
        filled(ctx, WATER, shade(WATER, 0.7), 3)
        for dx, dy in ((-0.15, -0.1), (0.12, 0.08)):
            ellipse(ctx, w * (0.5 + dx), h * (0.5 + dy), w * 0.06, h * 0.02)
            filled(ctx, shade(WATER, 1.4))
    elif name == 'shadow':
        shadow(ctx, w / 2, h / 2, w * 0.48, h * 0.45)
    elif name.startswith('tree_'):
        tree(ctx, w, h, name[5:])
    elif name == 'rock':
        shadow(ctx, w / 2, h * 0.88, w * 0.42, h * 0.1)
        polygon(ctx, [(w * 0.1, h * 0.85), (w * 0.2, h * 0.35), (w * 0.5, h * 0.15), (w * 0.82, h * 0.35),
                      (w * 0.92, h * 0.85)])
        filled(ctx, STONE, shade(STONE, 0.6))
    elif name == 'flowers':
        for i, (x, y) in enumerate(((0.25, 0.6), (0.55, 0.45), (0.75, 0.7), (0.45, 0.78))):
            for k in range(5):
                a = k * 2 * math.pi / 5
                ellipse(ctx, w * x + 4 * math.cos(a), h * y + 4 * math.sin(a), 3.5, 3.5)
                filled(ctx, PETALS[i % 3])
            ellipse(ctx, w * x, h * y, 2.5, 2.5)
            filled(ctx, (255, 240, 150))
    elif name == 'lamp':
        shadow(ctx, w / 2, h * 0.97, w * 0.4, h * 0.03)
        ctx.rectangle(w / 2 - 3, h * 0.22, 6, h * 0.76)
        filled(ctx, DARK_WOOD)
        ellipse(ctx, w / 2, h * 0.15, w * 0.36, w * 0.36)
        filled(ctx, LAMP, shade(LAMP, 0.7))
    elif name.startswith('seat_'):
        seat(ctx, w, h, name == 'seat_bench')
    elif name == 'stage':
        ctx.rectangle(4, h * 0.82, w - 8, h * 0.18)  # front face
        filled(ctx, DARK_WOOD)
        ctx.rectangle(4, 4, w - 8, h * 0.8)
        filled(ctx, WOOD, DARK_WOOD, 3)
        for i in range(1, 8):
            ctx.move_to(4 + (w - 8) * i / 8, 6)
            ctx.line_to(4 + (w - 8) * i / 8, h * 0.82)
        rgb(ctx, shade(WOOD, 0.8))
        ctx.set_line_width(1.5)
        ctx.stroke()
    elif name == 'bed_soil':
        rounded_rect(ctx, 2, 2, w - 4, h - 4, 6)
        filled(ctx, DARK_WOOD)
        rounded_rect(ctx, 8, 8, w - 16, h - 18, 4)
        filled(ctx, SOIL)
        for y in (0.35, 0.6):
            ctx.move_to(14, h * y)
            ctx.line_to(w - 14, h * y)
        rgb(ctx, shade(SOIL, 0.75))
        ctx.set_line_width(2)
        ctx.stroke()
    elif name.startswith('crop_'):
        crop(ctx, w, h, int(name[5:]))
    elif name.startswith('goose'):
        goose(ctx, w, h, name.endswith('walk'))
    elif name.startswith('egg'):
        egg(ctx, w, h, name.endswith('golden'))
    elif name == 'butterfly':
        butterfly(ctx, w, h)
    elif name == 'balloon':
        balloon(ctx, w, h)
    elif name.startswith('garden_'):
        garden_button(ctx, w, h, name[7:])
    elif name.startswith('bar_'):
        bar(ctx, w, h, name == 'bar_fill')
    elif name.startswith('findobj_'):
        findobj(ctx, w, h, name[8:])
    else:
        return False
    return True
