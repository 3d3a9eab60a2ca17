"""The body the clothes are cut for, in bone units (y up): skin pictures, white for tinting."""

from paint import capsule, ellipse, fill_stroke, polygon, stroke

SKIN = (255, 255, 255)
SKIN_LINE = (196, 160, 150)
SKIN_SHADE = (232, 226, 226)

HEAD = (0.0, 0.5, 0.49, 0.5)  # centre x, y and radii of the face in head units
SHOULDER_Y = 0.9


def head_path(ctx, view):
    cx, cy, rx, ry = HEAD
    if view == 's':
        ellipse(ctx, cx + 0.02, cy, rx * 0.96, ry)
        return
    # a soft face: round top, cheeks narrowing to a rounded chin
    ctx.move_to(cx - rx, cy + 0.05)
    ctx.curve_to(cx - rx, cy + ry * 1.35, cx + rx, cy + ry * 1.35, cx + rx, cy + 0.05)
    ctx.curve_to(cx + rx, cy - ry * 0.55, cx + rx * 0.45, cy - ry * 1.02, cx, cy - ry * 1.02)
    ctx.curve_to(cx - rx * 0.45, cy - ry * 1.02, cx - rx, cy - ry * 0.55, cx - rx, cy + 0.05)
    ctx.close_path()


def draw_head(f, view):
    ctx = f.ctx
    if view == 's':
        ellipse(ctx, -0.05, 0.46, 0.09, 0.13)  # ear
        fill_stroke(f, SKIN, SKIN_LINE)
    else:
        for s in (-1, 1):
            ellipse(ctx, s * 0.48, 0.46, 0.08, 0.12)
            fill_stroke(f, SKIN, SKIN_LINE)
    head_path(ctx, view)
    fill_stroke(f, SKIN, SKIN_LINE, 1.2)
    if view == 's':  # nose on the facing side
        ctx.move_to(0.5, 0.42)
        ctx.curve_to(0.56, 0.36, 0.55, 0.32, 0.49, 0.31)
        stroke(f, SKIN_LINE, 1.0)
    else:
        ctx.move_to(-0.02, 0.3)
        ctx.curve_to(0.0, 0.28, 0.02, 0.28, 0.03, 0.3)
        stroke(f, SKIN_LINE, 1.0)


def torso_path(ctx, view, grow=0.0, top=0.94, bottom=0.0):
    w = 0.27 if view == 's' else 0.44
    waist = 0.22 if view == 's' else 0.31
    ctx.move_to(-w - grow, top - 0.1)
    ctx.curve_to(-w - grow, top + 0.02, -w * 0.5, top + grow, 0, top + grow)
    ctx.curve_to(w * 0.5, top + grow, w + grow, top + 0.02, w + grow, top - 0.1)
    ctx.curve_to(w + grow, 0.55, waist + grow, 0.4, waist + grow + 0.02, bottom)
    ctx.line_to(-waist - grow - 0.02, bottom)
    ctx.curve_to(-waist - grow, 0.4, -w - grow, 0.55, -w - grow, top - 0.1)
    ctx.close_path()


def hip_path(ctx, view, grow=0.0):
    w = 0.26 if view == 's' else 0.35
    polygon(ctx, [(-w - grow, 0.22), (w + grow, 0.22), (w + grow + 0.03, -0.2), (-w - grow - 0.03, -0.2)])


def draw_torso(f, view):
    torso_path(f.ctx, view)
    fill_stroke(f, SKIN, SKIN_LINE)


def draw_hip(f, view):
    hip_path(f.ctx, view)
    fill_stroke(f, SKIN, SKIN_LINE)


def draw_neck(f, view):
    f.ctx.rectangle(-0.09, 0.82, 0.18, 0.3)
    fill_stroke(f, SKIN_SHADE, SKIN_LINE)


def draw_upperarm(f, view):
    capsule(f.ctx, 0, 0.0, -0.6, 0.12, 0.105)
    fill_stroke(f, SKIN, SKIN_LINE)


def draw_forearm(f, view):
    capsule(f.ctx, 0, 0.0, -0.44, 0.105, 0.09)
    fill_stroke(f, SKIN, SKIN_LINE)
    ellipse(f.ctx, 0, -0.5, 0.11, 0.12)  # hand
    fill_stroke(f, SKIN, SKIN_LINE)


def draw_thigh(f, view):
    capsule(f.ctx, 0, 0.02, -0.78, 0.17, 0.135)
    fill_stroke(f, SKIN, SKIN_LINE)


def draw_shin(f, view):
    capsule(f.ctx, 0, 0.0, -0.68, 0.135, 0.1)
    fill_stroke(f, SKIN, SKIN_LINE)
    foot(f.ctx, view, 0.0)
    fill_stroke(f, SKIN, SKIN_LINE)


def foot(ctx, view, grow):
    if view == 's':
        ellipse(ctx, 0.05, -0.72, 0.14 + grow, 0.07 + grow)
    else:
        ellipse(ctx, 0, -0.72, 0.12 + grow, 0.075 + grow)


SKIN_PARTS = {'head': draw_head, 'torso': draw_torso, 'hip': draw_hip, 'neck': draw_neck,
              'upperarm': draw_upperarm, 'forearm': draw_forearm, 'thigh': draw_thigh, 'shin': draw_shin}


def skin_kind(name):
    """'layer_f_l_upperarm' -> ('f', 'upperarm')."""
    view, part = name.split('_', 2)[1], name.split('_', 2)[2]
    for key in SKIN_PARTS:
        if part.endswith(key):
            return view, key
    return view, None


