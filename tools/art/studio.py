"""The photo studio's pictures: backgrounds "studio_background_N", stickers "studio_sticker_N"
(animated ones with frames "studio_sticker_N_k"), speech bubbles "studio_speechbubble_N" and
frames "studio_frame_N" with transparent windows, and the trash "studio_trash_off/on". Cairo
pixel space, y down."""
import math

import cairo

from paint import ellipse, heart, polygon, rgb, rounded_rect, shade, star

INK = (70, 50, 70)
WHITE = (255, 255, 255)


def outlined(ctx, fill, line=INK, width=3.0, a=1.0):
    rgb(ctx, fill, a)
    ctx.fill_preserve()
    rgb(ctx, line)
    ctx.set_line_width(width)
    ctx.stroke()


def union_outlined(ctx, build, fill, line=INK, width=3.0):
    """Outlines the union of overlapping shapes: a wide stroke under the fill."""
    build()
    rgb(ctx, line)
    ctx.set_line_width(width * 2)
    ctx.stroke()
    build()
    rgb(ctx, fill)
    ctx.fill()


def gradient(ctx, w, h, top, bottom):
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *(c / 255.0 for c in top))
    g.add_color_stop_rgb(1, *(c / 255.0 for c in bottom))
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()


def cloud(ctx, x, y, r):
    for dx, dy, k in ((-1.0, 0.2, 0.7), (0, -0.2, 1.0), (1.0, 0.2, 0.75), (0.4, 0.35, 0.7), (-0.5, 0.4, 0.6)):
        ellipse(ctx, x + dx * r, y + dy * r, r * k, r * k * 0.85)
        rgb(ctx, WHITE, 0.92)
        ctx.fill()


def bg_sky(ctx, w, h):
    gradient(ctx, w, h, (150, 205, 250), (230, 245, 255))
    cloud(ctx, w * 0.25, h * 0.18, w * 0.09)
    cloud(ctx, w * 0.72, h * 0.3, w * 0.07)
    ctx.move_to(0, h * 0.72)
    ctx.curve_to(w * 0.3, h * 0.62, w * 0.6, h * 0.8, w, h * 0.68)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    rgb(ctx, (120, 200, 110))
    ctx.fill()
    for i in range(14):
        x, y = (i * 53) % w, h * 0.8 + (i * 37) % int(h * 0.18)
        star(ctx, x, y, 7, points=5, inner=0.5)
        rgb(ctx, (255, 240, 120) if i % 2 else (255, 170, 200))
        ctx.fill()


def bg_night(ctx, w, h):
    gradient(ctx, w, h, (30, 30, 80), (110, 70, 150))
    for i in range(60):
        x, y = (i * 97) % w, (i * 61) % int(h * 0.8)
        star(ctx, x, y, 2 + i % 4, points=4, inner=0.4)
        rgb(ctx, (255, 250, 210), 0.9)
        ctx.fill()
    ellipse(ctx, w * 0.75, h * 0.15, w * 0.1, w * 0.1)
    rgb(ctx, (255, 245, 200))
    ctx.fill()
    ellipse(ctx, w * 0.79, h * 0.14, w * 0.085, w * 0.085)
    rgb(ctx, (45, 40, 95))
    ctx.fill()


def bg_beach(ctx, w, h):
    gradient(ctx, w, h * 0.55, (120, 200, 255), (200, 235, 255))
    ctx.rectangle(0, h * 0.55, w, h * 0.15)
    rgb(ctx, (60, 160, 210))
    ctx.fill()
    ctx.rectangle(0, h * 0.7, w, h * 0.3)
    rgb(ctx, (245, 220, 160))
    ctx.fill()
    ellipse(ctx, w * 0.2, h * 0.14, w * 0.08, w * 0.08)
    rgb(ctx, (255, 210, 80))
    ctx.fill()
    for i in range(6):
        y = h * 0.58 + i * h * 0.02
        ctx.move_to(0, y)
        for x in range(0, w + 20, 20):
            ctx.line_to(x, y + (4 if (x // 20) % 2 else -4))
        rgb(ctx, WHITE, 0.5)
        ctx.set_line_width(2)
        ctx.stroke()


def bg_room(ctx, w, h):
    ctx.rectangle(0, 0, w, h * 0.75)
    rgb(ctx, (255, 225, 235))
    ctx.fill()
    for row in range(0, int(h * 0.75), 40):
        for col in range(0, w + 40, 40):
            ellipse(ctx, col + (20 if (row // 40) % 2 else 0), row + 20, 6, 6)
            rgb(ctx, (255, 190, 210))
            ctx.fill()
    ctx.rectangle(0, h * 0.75, w, h * 0.25)
    rgb(ctx, (200, 150, 110))
    ctx.fill()
    for x in range(0, w, 60):
        ctx.move_to(x, h * 0.75)
        ctx.line_to(x, h)
        rgb(ctx, (170, 120, 85))
        ctx.set_line_width(2)
        ctx.stroke()
    rounded_rect(ctx, w * 0.3, h * 0.15, w * 0.4, h * 0.25, 12)
    outlined(ctx, (180, 230, 255), (150, 110, 90), 8)


def bg_hearts(ctx, w, h):
    gradient(ctx, w, h, (255, 200, 230), (210, 190, 255))
    for i in range(18):
        x, y = (i * 71) % w, (i * 113) % h
        s = 10 + (i * 7) % 18
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1, -1)
        heart(ctx, 0, 0, s)
        ctx.restore()
        rgb(ctx, WHITE, 0.45)
        ctx.fill()


def bg_city(ctx, w, h):
    gradient(ctx, w, h, (255, 170, 120), (255, 220, 170))
    x = 0
    i = 0
    while x < w:
        bw = 40 + (i * 23) % 40
        bh = h * (0.25 + ((i * 37) % 30) / 100.0)
        ctx.rectangle(x, h - bh, bw, bh)
        rgb(ctx, shade((120, 90, 140), 0.8 + (i % 3) * 0.1))
        ctx.fill()
        for wy in range(int(h - bh + 12), int(h - 10), 22):
            for wx in range(int(x + 8), int(x + bw - 8), 14):
                ctx.rectangle(wx, wy, 6, 10)
                rgb(ctx, (255, 230, 140), 0.9 if (wx + wy) % 3 else 0.3)
                ctx.fill()
        x += bw + 4
        i += 1


BACKGROUNDS = [bg_sky, bg_night, bg_beach, bg_room, bg_hearts, bg_city]


def sticker_spin_star(ctx, w, h, frame):
    turn = frame * 2 * math.pi / 30 / 5
    scale = 1 + 0.08 * math.sin(frame * 2 * math.pi / 30)
    star(ctx, w / 2, h / 2, w * 0.4 * scale, points=5, inner=0.48, turn=-math.pi / 2 + turn)
    outlined(ctx, (255, 215, 70), (200, 140, 30), 4)
    ellipse(ctx, w * 0.42, h * 0.48, 5, 7)
    ellipse(ctx, w * 0.58, h * 0.48, 5, 7)
    rgb(ctx, INK)
    ctx.fill()


def sticker_beat_heart(ctx, w, h, frame):
    s = w * (0.26 + 0.05 * abs(math.sin(frame * math.pi / 8)))
    ctx.save()
    ctx.translate(w / 2, h / 2 + s * 0.3)
    ctx.scale(1, -1)
    heart(ctx, 0, 0, s)
    ctx.restore()
    outlined(ctx, (250, 90, 130), (180, 40, 80), 4)


def sticker_flower(ctx, w, h):
    for k in range(6):
        a = k * math.pi / 3
        ellipse(ctx, w / 2 + math.cos(a) * w * 0.2, h / 2 + math.sin(a) * h * 0.2, w * 0.15, h * 0.15)
        outlined(ctx, (255, 170, 210), (210, 100, 150), 3)
    ellipse(ctx, w / 2, h / 2, w * 0.13, h * 0.13)
    outlined(ctx, (255, 225, 90), (210, 160, 40), 3)


def sticker_crown(ctx, w, h):
    polygon(ctx, [(w * 0.15, h * 0.7), (w * 0.15, h * 0.35), (w * 0.33, h * 0.52), (w * 0.5, h * 0.25),
                  (w * 0.67, h * 0.52), (w * 0.85, h * 0.35), (w * 0.85, h * 0.7)])
    outlined(ctx, (255, 210, 60), (190, 130, 20), 4)
    for x in (0.3, 0.5, 0.7):
        ellipse(ctx, w * x, h * 0.62, 6, 6)
        rgb(ctx, (230, 60, 110))
        ctx.fill()


def sticker_cat(ctx, w, h):
    for sx in (-1, 1):
        polygon(ctx, [(w / 2 + sx * w * 0.32, h * 0.42), (w / 2 + sx * w * 0.3, h * 0.12), (w / 2 + sx * w * 0.08, h * 0.3)])
        outlined(ctx, (250, 200, 150), (170, 110, 70), 3)
    ellipse(ctx, w / 2, h * 0.55, w * 0.35, h * 0.3)
    outlined(ctx, (250, 200, 150), (170, 110, 70), 3)
    for sx in (-1, 1):
        ellipse(ctx, w / 2 + sx * w * 0.13, h * 0.52, 5, 8)
        rgb(ctx, INK)
        ctx.fill()
    ctx.move_to(w * 0.45, h * 0.64)
    ctx.curve_to(w * 0.48, h * 0.7, w * 0.52, h * 0.7, w * 0.55, h * 0.64)
    rgb(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke()


def sticker_cloud(ctx, w, h):
    def build():
        for dx, dy, k in ((-0.2, 0.05, 0.2), (0, -0.08, 0.26), (0.2, 0.05, 0.2)):
            ctx.new_sub_path()
            ellipse(ctx, w / 2 + dx * w, h / 2 + dy * h, w * k, w * k * 0.85)
    union_outlined(ctx, build, WHITE, (120, 160, 210), 3)


def sticker_note(ctx, w, h):
    ctx.rectangle(w * 0.55, h * 0.2, 8, h * 0.5)
    rgb(ctx, (90, 70, 160))
    ctx.fill()
    polygon(ctx, [(w * 0.55, h * 0.2), (w * 0.8, h * 0.28), (w * 0.8, h * 0.4), (w * 0.55, h * 0.32)])
    rgb(ctx, (90, 70, 160))
    ctx.fill()
    ellipse(ctx, w * 0.47, h * 0.72, w * 0.12, h * 0.09)
    outlined(ctx, (120, 100, 200), (70, 50, 130), 3)


def sticker_sparkle(ctx, w, h):
    for x, y, r in ((0.5, 0.5, 0.35), (0.25, 0.25, 0.12), (0.78, 0.3, 0.1)):
        star(ctx, w * x, h * y, w * r, points=4, inner=0.3)
        outlined(ctx, (200, 240, 255), (90, 170, 230), 2)


ANIMATED = {1: (sticker_spin_star, 29), 2: (sticker_beat_heart, 7)}
STILL = {3: sticker_flower, 4: sticker_crown, 5: sticker_cat, 6: sticker_cloud, 7: sticker_note, 8: sticker_sparkle}


def bubble(ctx, w, h, n):
    colors = [(255, 255, 255), (255, 250, 220), (225, 245, 255), (255, 230, 240), (235, 255, 230)]
    c = colors[n % len(colors)]
    body_h = h * 0.78
    if n == 2:
        def build():
            for dx, dy, k in ((0.28, 0.4, 0.25), (0.5, 0.3, 0.28), (0.72, 0.4, 0.25), (0.5, 0.5, 0.28)):
                ctx.new_sub_path()
                ellipse(ctx, w * dx, h * dy, w * k * 0.85, h * k)
            ctx.new_sub_path()
            ellipse(ctx, w * 0.2, h * 0.88, 9, 7)
        union_outlined(ctx, build, c, INK, 4)
        return
    elif n == 3:
        pts = []
        for i in range(24):
            a = i * 2 * math.pi / 24
            r = 1.0 if i % 2 == 0 else 0.82
            pts.append((w / 2 + math.cos(a) * w * 0.47 * r, body_h / 2 + 4 + math.sin(a) * body_h * 0.5 * r))
        polygon(ctx, pts)
    else:
        rounded_rect(ctx, 4, 4, w - 8, body_h - 4, 40 if n != 4 else 12)
        ctx.move_to(w * 0.25, body_h - 2)
        ctx.line_to(w * 0.18, h - 4)
        ctx.line_to(w * 0.4, body_h - 2)
        ctx.close_path()
    outlined(ctx, c, INK, 4)


def frame(ctx, w, h, n, border):
    colors = [(200, 150, 100), (250, 180, 210), (150, 200, 240), (255, 215, 90)]
    c = colors[(n - 1) % len(colors)]
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 16)
    ctx.rectangle(border, border, w - 2 * border, h - 2 * border)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    outlined(ctx, c, shade(c, 0.6), 4)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    for x, y in ((border / 2, border / 2), (w - border / 2, border / 2), (border / 2, h - border / 2),
                 (w - border / 2, h - border / 2)):
        if n % 2:
            star(ctx, x, y, border * 0.4, points=5)
        else:
            ellipse(ctx, x, y, border * 0.3, border * 0.3)
        rgb(ctx, WHITE, 0.9)
        ctx.fill()


def trash(ctx, w, h, on):
    c = (250, 110, 120) if on else (190, 185, 200)
    ellipse(ctx, w / 2, h / 2, w * 0.46, h * 0.46)
    rgb(ctx, c, 0.9)
    ctx.fill()
    rounded_rect(ctx, w * 0.32, h * 0.36, w * 0.36, h * 0.42, 8)
    outlined(ctx, WHITE, INK, 3)
    rounded_rect(ctx, w * 0.27, h * 0.28, w * 0.46, h * 0.07, 4)
    outlined(ctx, WHITE, INK, 3)


def number(name, prefix):
    rest = name[len(prefix):]
    parts = rest.split('_')
    try:
        return int(parts[0]), (int(parts[1]) if len(parts) > 1 else 0)
    except ValueError:
        return None, None


def draw(ctx, name, w, h):
    """Draws the named studio picture; False when the name is not one of these."""
    if name.startswith('studio_background_'):
        n, _ = number(name, 'studio_background_')
        if n is None or not 1 <= n <= len(BACKGROUNDS):
            return False
        BACKGROUNDS[n - 1](ctx, w, h)
    elif name.startswith('studio_sticker_'):
        n, k = number(name, 'studio_sticker_')
        if n in ANIMATED:
            ANIMATED[n][0](ctx, w, h, k)
        elif n in STILL:
            STILL[n](ctx, w, h)
        else:
            return False
    elif name.startswith('studio_speechbubble_'):
        n, _ = number(name, 'studio_speechbubble_')
        if n is None:
            return False
        bubble(ctx, w, h, n)
    elif name.startswith('studio_frame_'):
        n, _ = number(name, 'studio_frame_')
        if n is None:
            return False
        frame(ctx, w, h, n, 30)
    elif name.startswith('studio_trash_'):
        trash(ctx, w, h, name.endswith('_on'))
    else:
        return False
    return True
