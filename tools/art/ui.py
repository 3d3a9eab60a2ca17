"""Pictures of the screens: the UI kit's buttons, panels, tabs and badges, its icons (coin,
crystal, heart, settings, world, shop, studio, friends, chat, close, arrows), emblems, the
studio's emoticons, title logos and the loading and title backdrops. Sprite pixels, y down."""
import math

import cairo

from paint import ellipse, heart, polygon, rgb, rounded_rect, shade, star

COLORS = {'yellow': (250, 205, 70), 'orange': (245, 150, 60), 'red': (225, 80, 75), 'pink': (242, 135, 170),
          'purple': (150, 105, 210), 'blue': (85, 145, 230), 'green': (110, 190, 105), 'white': (255, 255, 255),
          'black': (55, 55, 60), 'gray': (160, 160, 168), 'grey': (160, 160, 168), 'cream': (252, 243, 222),
          'dark': (70, 60, 90), 'mint': (140, 215, 190)}
INK = (70, 52, 70)


def color_in(name, default=(150, 130, 200)):
    for word, c in COLORS.items():
        if word in name:
            return c
    return default


def outlined(ctx, fill, line, width):
    rgb(ctx, fill)
    ctx.fill_preserve()
    rgb(ctx, line)
    ctx.set_line_width(width)
    ctx.stroke()


def frame_box(ctx, w, h, c, radius, raised):
    """A nine-sliceable box: rounded, a darker edge, a lighter top band when raised."""
    rounded_rect(ctx, 2, 2, w - 4, h - 4, radius)
    outlined(ctx, c, shade(c, 0.7), 3)
    if raised:
        rounded_rect(ctx, 7, 6, w - 14, (h - 12) * 0.45, radius * 0.7)
        rgb(ctx, (255, 255, 255), 0.28)
        ctx.fill()


def coin(ctx, x, y, r):
    ellipse(ctx, x, y, r, r)
    outlined(ctx, (250, 200, 60), (190, 130, 30), r * 0.12)
    ellipse(ctx, x, y, r * 0.68, r * 0.68)
    rgb(ctx, (235, 170, 40))
    ctx.set_line_width(r * 0.08)
    ctx.stroke()
    star(ctx, x, y, r * 0.42, turn=-math.pi / 2)
    rgb(ctx, (255, 235, 140))
    ctx.fill()


def crystal(ctx, x, y, r):
    polygon(ctx, [(x, y - r), (x + r * 0.8, y - r * 0.2), (x, y + r), (x - r * 0.8, y - r * 0.2)])
    outlined(ctx, (120, 200, 250), (50, 120, 200), r * 0.1)
    polygon(ctx, [(x, y - r), (x + r * 0.3, y - r * 0.2), (x, y + r), (x - r * 0.3, y - r * 0.2)])
    rgb(ctx, (200, 240, 255), 0.7)
    ctx.fill()


def heart_icon(ctx, x, y, r):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1, -1)
    heart(ctx, 0, -r * 0.1, r * 0.9)
    ctx.restore()
    outlined(ctx, (240, 90, 120), (170, 40, 70), r * 0.1)


def gear(ctx, x, y, r):
    pts = []
    for i in range(16):
        rr = r if i % 2 == 0 else r * 0.78
        a0 = i * math.pi / 8
        pts += [(x + rr * math.cos(a0 - 0.15), y + rr * math.sin(a0 - 0.15)),
                (x + rr * math.cos(a0 + 0.15), y + rr * math.sin(a0 + 0.15))]
    polygon(ctx, pts)
    outlined(ctx, (170, 170, 185), (100, 100, 120), r * 0.08)
    ellipse(ctx, x, y, r * 0.35, r * 0.35)
    rgb(ctx, (100, 100, 120))
    ctx.fill()


def globe(ctx, x, y, r):
    ellipse(ctx, x, y, r, r)
    outlined(ctx, (110, 180, 240), (50, 110, 180), r * 0.08)
    ctx.set_line_width(r * 0.07)
    rgb(ctx, (50, 110, 180))
    ellipse(ctx, x, y, r * 0.45, r)
    ctx.stroke()
    ctx.move_to(x - r, y)
    ctx.line_to(x + r, y)
    ctx.stroke()
    ellipse(ctx, x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.2)
    rgb(ctx, (120, 200, 110))
    ctx.fill()


def bag(ctx, x, y, r):
    rounded_rect(ctx, x - r * 0.8, y - r * 0.4, r * 1.6, r * 1.3, r * 0.2)
    outlined(ctx, (245, 150, 170), (180, 80, 110), r * 0.08)
    ctx.arc(x, y - r * 0.4, r * 0.4, math.pi, 2 * math.pi)
    ctx.set_line_width(r * 0.12)
    ctx.stroke()


def camera(ctx, x, y, r):
    rounded_rect(ctx, x - r, y - r * 0.55, r * 2, r * 1.3, r * 0.25)
    outlined(ctx, (120, 120, 140), (60, 60, 80), r * 0.08)
    ellipse(ctx, x, y + r * 0.08, r * 0.45, r * 0.45)
    outlined(ctx, (80, 160, 230), (40, 40, 60), r * 0.1)


def friends(ctx, x, y, r):
    for dx, c in ((-0.35, (150, 200, 120)), (0.35, (250, 170, 90))):
        ellipse(ctx, x + dx * r, y - r * 0.35, r * 0.3, r * 0.3)
        outlined(ctx, c, shade(c, 0.6), r * 0.07)
        ctx.arc(x + dx * r, y + r * 0.55, r * 0.5, math.pi, 2 * math.pi)
        ctx.close_path()
        outlined(ctx, c, shade(c, 0.6), r * 0.07)


def chat(ctx, x, y, r):
    rounded_rect(ctx, x - r, y - r * 0.75, r * 2, r * 1.3, r * 0.45)
    outlined(ctx, (255, 255, 255), (110, 110, 140), r * 0.09)
    polygon(ctx, [(x - r * 0.4, y + r * 0.5), (x - r * 0.6, y + r * 0.95), (x, y + r * 0.52)])
    outlined(ctx, (255, 255, 255), (110, 110, 140), r * 0.09)
    for dx in (-0.45, 0, 0.45):
        ellipse(ctx, x + dx * r, y - r * 0.1, r * 0.12, r * 0.12)
        rgb(ctx, (110, 110, 140))
        ctx.fill()


def shirt(ctx, x, y, r):
    polygon(ctx, [(x - r * 0.35, y - r * 0.75), (x - r, y - r * 0.35), (x - r * 0.7, y + r * 0.05),
                  (x - r * 0.5, y - r * 0.1), (x - r * 0.5, y + r * 0.85), (x + r * 0.5, y + r * 0.85),
                  (x + r * 0.5, y - r * 0.1), (x + r * 0.7, y + r * 0.05), (x + r, y - r * 0.35),
                  (x + r * 0.35, y - r * 0.75), (x, y - r * 0.5)])
    outlined(ctx, (250, 170, 200), (180, 90, 130), r * 0.08)
    ellipse(ctx, x, y + r * 0.3, r * 0.12, r * 0.12)
    rgb(ctx, (255, 255, 255))
    ctx.fill()


def close(ctx, x, y, r):
    ellipse(ctx, x, y, r, r)
    outlined(ctx, (235, 95, 95), (160, 50, 50), r * 0.08)
    ctx.set_line_width(r * 0.22)
    rgb(ctx, (255, 255, 255))
    for s in (-1, 1):
        ctx.move_to(x - r * 0.4, y - s * r * 0.4)
        ctx.line_to(x + r * 0.4, y + s * r * 0.4)
    ctx.stroke()


def arrow(ctx, x, y, r, direction):
    a = {'right': 0, 'down': math.pi / 2, 'left': math.pi, 'up': -math.pi / 2}[direction]
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(a)
    polygon(ctx, [(r, 0), (-r * 0.2, -r * 0.8), (-r * 0.2, -r * 0.35), (-r, -r * 0.35), (-r, r * 0.35),
                  (-r * 0.2, r * 0.35), (-r * 0.2, r * 0.8)])
    ctx.restore()
    outlined(ctx, (255, 255, 255), (110, 100, 150), r * 0.1)


def blocks(ctx, x, y, r):
    s = r * 0.92
    for (dx, dy), c in (((-1, -1), (240, 110, 120)), ((0, -1), (110, 180, 240)), ((-1, 0), (250, 200, 80)),
                        ((0, 0), (130, 200, 120))):
        rounded_rect(ctx, x + dx * s + r * 0.05, y + dy * s + r * 0.05, s * 0.9, s * 0.9, s * 0.2)
        outlined(ctx, c, shade(c, 0.6), r * 0.07)


ICONS = {'coin': coin, 'crystal': crystal, 'heart': heart_icon, 'settings': gear, 'world': globe, 'shop': bag,
         'studio': camera, 'friends': friends, 'chat': chat, 'close': close, 'custom': shirt,
         'minigame': blocks}


def icon(ctx, name, w, h):
    r = min(w, h) * 0.42
    for key, fn in ICONS.items():
        if key in name:
            fn(ctx, w / 2, h / 2, r)
            return True
    for d in ('left', 'right', 'up', 'down'):
        if 'arrow' in name and d in name:
            arrow(ctx, w / 2, h / 2, r, d)
            return True
    return False


def badge(ctx, name, w, h):
    c = color_in(name, (235, 80, 80))
    ellipse(ctx, w / 2, h / 2, w / 2 - 2, h / 2 - 2)
    outlined(ctx, c, (255, 255, 255), 3)
    if 'new' in name:
        text(ctx, 'N', w / 2, h / 2, h * 0.55, (255, 255, 255))


def text(ctx, s, x, y, size, color, outline=None, face='Noto Sans CJK KR'):
    ctx.select_font_face(face, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    ctx.move_to(x - ext.width / 2 - ext.x_bearing, y - ext.height / 2 - ext.y_bearing)
    ctx.text_path(s)
    if outline:
        rgb(ctx, outline)
        ctx.set_line_width(size * 0.16)
        ctx.stroke_preserve()
    rgb(ctx, color)
    ctx.fill()


def logo(ctx, name, w, h):
    word = '브리소라' if name.endswith('_ko') else 'Brisora'
    for i in range(9):
        a = i * 0.7
        star(ctx, w / 2 + math.cos(a) * w * 0.42, h / 2 + math.sin(a) * h * 0.38, h * 0.04, turn=-math.pi / 2)
        rgb(ctx, (255, 225, 120))
        ctx.fill()
    text(ctx, word, w / 2, h / 2, h * (0.34 if name.endswith('_ko') else 0.4), (255, 150, 190), (120, 60, 120))
    heart(ctx, w * 0.86, h * 0.25, h * 0.05)
    rgb(ctx, (240, 90, 130))
    ctx.fill()


def backdrop(ctx, name, w, h):
    top, bottom = ((255, 214, 232), (190, 210, 255)) if 'title' in name else ((230, 220, 255), (255, 236, 220))
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *(v / 255 for v in top))
    g.add_color_stop_rgb(1, *(v / 255 for v in bottom))
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()
    for i in range(18):
        x, y = (i * 97) % w, (i * 173) % h
        (star if i % 2 else heart_at)(ctx, x, y, w * 0.02 + (i % 3) * w * 0.008)
        rgb(ctx, (255, 255, 255), 0.5)
        ctx.fill()
    ellipse(ctx, w / 2, h * 1.05, w * 0.8, h * 0.25)
    rgb(ctx, (255, 255, 255), 0.45)
    ctx.fill()


def heart_at(ctx, x, y, r):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1, -1)
    heart(ctx, 0, 0, r)
    ctx.restore()


def emblem(ctx, name, w, h):
    n = int(name.rsplit('_', 1)[-1]) % 6
    c = [(250, 200, 70), (170, 180, 200), (205, 130, 80), (140, 110, 220), (90, 190, 140), (240, 110, 150)][n]
    r = min(w, h) * 0.44
    polygon(ctx, [(w / 2 - r * 0.8, h / 2 - r * 0.8), (w / 2 + r * 0.8, h / 2 - r * 0.8), (w / 2 + r * 0.8, h / 2),
                  (w / 2, h / 2 + r), (w / 2 - r * 0.8, h / 2)])
    outlined(ctx, c, shade(c, 0.6), 3)
    star(ctx, w / 2, h / 2 - r * 0.1, r * 0.45, points=5 + n % 3, turn=-math.pi / 2)
    outlined(ctx, (255, 255, 255), shade(c, 0.6), 1.5)


def emoticon(ctx, name, w, h):
    n = int(name.rsplit('_', 1)[-1])
    r = min(w, h) * 0.44
    x, y = w / 2, h / 2
    ellipse(ctx, x, y, r, r)
    outlined(ctx, (255, 220, 110), (200, 150, 50), 2.5)
    rgb(ctx, INK)
    ctx.set_line_width(r * 0.1)
    mood = n % 6
    for s in (-1, 1):
        ex = x + s * r * 0.36
        if mood in (0, 3):
            ctx.arc(ex, y - r * 0.05, r * 0.14, math.pi, 2 * math.pi)
            ctx.stroke()
        elif mood == 1:
            heart_at(ctx, ex, y - r * 0.15, r * 0.16)
            rgb(ctx, (235, 70, 110))
            ctx.fill()
            rgb(ctx, INK)
        else:
            ellipse(ctx, ex, y - r * 0.15, r * 0.09, r * 0.12)
            ctx.fill()
    if mood in (0, 1, 3):
        ctx.arc(x, y + r * 0.15, r * 0.35, 0.2, math.pi - 0.2)
    elif mood == 2:
        ctx.arc(x, y + r * 0.55, r * 0.3, math.pi + 0.4, 2 * math.pi - 0.4)
    elif mood == 4:
        ellipse(ctx, x, y + r * 0.35, r * 0.14, r * 0.18)
    else:
        ctx.move_to(x - r * 0.25, y + r * 0.35)
        ctx.line_to(x + r * 0.25, y + r * 0.35)
    ctx.stroke()
    if n > 6:
        star(ctx, x + r * 0.8, y - r * 0.8, r * 0.25, turn=-math.pi / 2)
        rgb(ctx, (255, 255, 255))
        ctx.fill()


def draw(ctx, name, w, h):
    """Draws the named screen picture; False when the name is not one of these."""
    if name.startswith(('btn_', 'button_')):
        frame_box(ctx, w, h, color_in(name), min(w, h) * 0.3, True)
    elif name.startswith('panel_'):
        frame_box(ctx, w, h, color_in(name, (248, 246, 250)), min(w, h) * 0.3, False)
    elif name.startswith('tab_'):
        c = color_in(name, (255, 255, 255) if 'on' in name else (205, 195, 225))
        rounded_rect(ctx, 2, 2, w - 4, h + 20, min(w, h) * 0.3)
        outlined(ctx, c, shade(c, 0.72), 3)
    elif name.startswith('badge_'):
        badge(ctx, name, w, h)
    elif name.startswith('icon_'):
        return icon(ctx, name, w, h)
    elif name.startswith('title_logo'):
        logo(ctx, name, w, h)
    elif name.startswith('bg_'):
        backdrop(ctx, name, w, h)
    elif name.startswith('emblem_'):
        emblem(ctx, name, w, h)
    elif name.startswith('studio_emoge_'):
        emoticon(ctx, name, w, h)
    else:
        return False
    return True
