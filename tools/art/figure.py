"""The whole avatar, front view, drawn from its parts: bone positions as the rig builds them
(feet at y = 0), for item icons and sample pictures."""
import accessories
import body
import clothes
import face
import hair
import rig

BONES = {  # world position of each bone in the front view
    'hip': (0, 1.7), 'torso': (0, 1.85), 'head': (0, 2.81),
    'l_upperarm': (0.56, 2.73), 'l_forearm': (0.56, 2.11), 'l_hand': (0.56, 1.49),
    'r_upperarm': (-0.56, 2.73), 'r_forearm': (-0.56, 2.11), 'r_hand': (-0.56, 1.49),
    'l_thigh': (0.22, 1.6), 'l_shin': (0.22, 0.8), 'r_thigh': (-0.22, 1.6), 'r_shin': (-0.22, 0.8),
}


class Pen:
    """Draws on an existing context (what the part functions need of a frame)."""

    def __init__(self, ctx, lw):
        self.ctx, self.lw = ctx, lw


LOCAL = ('eye_', 'eyebrow', 'mouth', 'face', 'accessory_eye', 'accessory_mouth', 'accessory_face')


def bone_of(kind):
    side = 'l_' if kind.endswith('left') else 'r_'
    for key, bone in (('hair', 'head'), ('eye', 'head'), ('mouth', 'head'), ('face', 'head'),
                      ('accessory_head', 'head'), ('accessory_ear', 'head'), ('accessory_neck', 'torso'),
                      ('accessory_body', 'torso'), ('accessory_background', 'hip'), ('accessory_hand', 'hand'),
                      ('overcollar', 'torso'), ('torso', 'torso'), ('skirt', 'hip'), ('hip', 'hip'),
                      ('upperarm', 'upperarm'), ('forearm', 'forearm'), ('thigh', 'thigh'), ('shin', 'shin')):
        if key in kind:
            return bone if bone in ('head', 'torso', 'hip') else side + bone
    return 'hip'


def draw_part(ctx, lw, kind, it):
    """Draws one sprite kind of an item where the rig puts it, in world units."""
    bone = bone_of(kind)
    bx, by = BONES[bone]
    ctx.save()
    ctx.translate(bx, by)
    if kind.startswith(LOCAL):
        cx, cy, _ = rig.place(kind, 'f')
        ctx.translate(cx, cy)
    pen = Pen(ctx, lw)
    for module in (hair, face, accessories, clothes):
        if module.draw(pen, it, kind):
            break
    ctx.restore()


def draw_skin(ctx, lw, parts):
    for part, bone in parts:
        bx, by = BONES[bone]
        ctx.save()
        ctx.translate(bx, by)
        body.SKIN_PARTS[part](Pen(ctx, lw), 'f')
        ctx.restore()


HEAD_SKIN = [('head', 'head')]
FULL_SKIN = [('thigh', 'l_thigh'), ('thigh', 'r_thigh'), ('shin', 'l_shin'), ('shin', 'r_shin'), ('hip', 'hip'),
             ('torso', 'torso'), ('neck', 'torso'), ('upperarm', 'l_upperarm'), ('upperarm', 'r_upperarm'),
             ('forearm', 'l_forearm'), ('forearm', 'r_forearm'), ('head', 'head')]

