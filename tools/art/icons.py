"""Item icons: a small picture of the item itself on a card, drawn from the same parts as the
avatar wears (front view)."""

import cairo

import figure
from items import Item
from paint import ellipse, rgb, rounded_rect, shade

HAIR_TINT = (150, 105, 75)

# kind -> (sprite kinds drawn, centre, half size in world units, skin under it)
ICONS = {
    'HAIR_FRONT': (['hair_front_colorable', 'hair_front_colored'], (0, 3.55), 0.8, figure.HEAD_SKIN),
    'HAIR_BACK': (['hair_back_colorable', 'hair_back_colored'], (0, 3.3), 0.85, figure.HEAD_SKIN),
    'EYE': (['eye_normal_left', 'eye_normal_right'], (0, 3.23), 0.32, figure.HEAD_SKIN),
    'EYEBROW': (['eyebrow_left', 'eyebrow_right'], (0, 3.38), 0.32, figure.HEAD_SKIN),
    'MOUTH': (['mouth'], (0, 2.97), 0.22, figure.HEAD_SKIN),
    'FACE': (['face'], (0, 3.1), 0.55, figure.HEAD_SKIN),
    'TOP_INNER': (['top_inner_torso', 'top_inner_upperarm_left', 'top_inner_upperarm_right', 'top_inner_forearm_left',
                   'top_inner_forearm_right'], (0, 2.3), 0.95, []),
    'TOP_OUTER': (['top_outer_torso', 'top_outer_upperarm_left', 'top_outer_upperarm_right', 'top_outer_forearm_left',
                   'top_outer_forearm_right'], (0, 2.3), 0.95, []),
    'BOTTOM_PANTS': (['bottom_pants_hip', 'bottom_pants_thigh_left', 'bottom_pants_thigh_right',
                      'bottom_pants_shin_left', 'bottom_pants_shin_right'], (0, 1.0), 1.0, []),
    'BOTTOM_SKIRT': (['bottom_skirt_skirt'], (0, 1.45), 0.65, []),
    'ONEPIECE': (['onepiece_skirt', 'onepiece_hip', 'onepiece_torso_front', 'onepiece_upperarm_left',
                  'onepiece_upperarm_right'], (0, 2.05), 1.1, []),
    'SHOES': (['shoes_shin_left', 'shoes_shin_right'], (0, 0.3), 0.45, []),
    'SOCKS': (['socks_shin_left', 'socks_shin_right'], (0, 0.45), 0.55, []),
    'ACCESSORY_HEAD': (['accessory_head_head_back', 'accessory_head_head_front'], (0, 3.85), 0.6, figure.HEAD_SKIN),
    'ACCESSORY_EYE': (['accessory_eye'], (0, 3.31), 0.35, figure.HEAD_SKIN),
    'ACCESSORY_EAR': (['accessory_ear_normal'], (0.56, 3.15), 0.3, []),
    'ACCESSORY_MOUTH': (['accessory_mouth'], (0, 3.03), 0.25, figure.HEAD_SKIN),
    'ACCESSORY_FACE': (['accessory_face'], (0, 3.1), 0.55, figure.HEAD_SKIN),
    'ACCESSORY_NECK': (['accessory_neck'], (0, 2.75), 0.4, []),
    'ACCESSORY_HAND': (['accessory_hand_left'], (0.62, 1.42), 0.25, []),
    'ACCESSORY_BODY': (['accessory_body_torso_back', 'accessory_body_torso_front'], (0, 2.4), 0.75, []),
    'ACCESSORY_BACKGROUND': (['accessory_background'], (0, 2.6), 2.0, []),
}


def type_and_index(name):
    head, _, index = name.rpartition('_')
    return head, int(index) if index.isdigit() else 0


def card(ctx, size, color):
    rounded_rect(ctx, 3, 3, size - 6, size - 6, size * 0.16)
    rgb(ctx, shade(color, 1.82))
    ctx.fill_preserve()
    rgb(ctx, shade(color, 1.3))
    ctx.set_line_width(3)
    ctx.stroke()


def none_mark(ctx, size):
    ctx.set_line_width(size * 0.07)
    rgb(ctx, (200, 190, 200))
    ellipse(ctx, size / 2, size / 2, size * 0.25, size * 0.25)
    ctx.stroke()
    ctx.move_to(size * 0.32, size * 0.68)
    ctx.line_to(size * 0.68, size * 0.32)
    ctx.stroke()


def draw(surface_ctx, name, w, h, bases, names):
    kind, index = type_and_index(name)
    layout = ICONS.get(kind)
    ctx = surface_ctx
    if layout is None:
        return False
    code = bases.get(kind, 0) + index
    it = Item(code, names.get(code, ''))
    card(ctx, w, it.color)
    if code not in names:
        none_mark(ctx, w)
        return True
    kinds, (cx, cy), half, skin = layout
    scale = (w * 0.42) / half
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(scale, -scale)
    ctx.translate(-cx, -cy)
    lw = 2.0 / scale
    figure.draw_skin(ctx, lw, skin)
    for k in kinds:
        if k.startswith('hair'):
            ctx.push_group()
            figure.draw_part(ctx, lw, k, it)
            ctx.pop_group_to_source()
            if k.endswith('colorable'):  # tint the grey as the renderer would
                ctx.paint()
                ctx.push_group()
                figure.draw_part(ctx, lw, k, it)
                pat = ctx.pop_group()
                ctx.set_operator(cairo.OPERATOR_MULTIPLY)
                rgb(ctx, HAIR_TINT)
                ctx.mask(pat)
                ctx.set_operator(cairo.OPERATOR_OVER)
            else:
                ctx.paint()
        else:
            figure.draw_part(ctx, lw, k, it)
    ctx.restore()
    return True


