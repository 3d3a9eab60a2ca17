"""Where each kind of avatar sprite sits: its bone and the sprite centre's offset and scale on it,
as the avatar rig places renderers (front x, y, side x, scale). Drawing code works in bone units."""
import re

PLACES = [  # first key contained in the sprite kind wins, as the rig does with renderer names
    ('hair_front', 0, 0.85, -0.05, 0.6), ('hair_back', 0, 0.55, -0.2, 0.8),
    ('eye_normal_left', 0.2, 0.42, 0.34, 1), ('eye_normal_right', -0.2, 0.42, 0.12, 1),
    ('eye_emotion_left', 0.2, 0.42, 0.34, 1), ('eye_emotion_right', -0.2, 0.42, 0.12, 1),
    ('eyebrow_left', 0.2, 0.6, 0.34, 1), ('eyebrow_right', -0.2, 0.6, 0.12, 1),
    ('accessory_head', 0, 1.05, 0, 1), ('accessory_ear', 0.56, 0.45, -0.05, 1),
    ('accessory_eye', 0, 0.5, 0.25, 1), ('accessory_mouth', 0, 0.22, 0.3, 1),
    ('accessory_face', 0, 0.36, 0.2, 1), ('accessory_neck', 0, 0.9, 0, 1),
    ('accessory_background', 0, 0.9, 0, 1), ('accessory_body', 0, 0.48, 0, 1),
    ('accessory_hand', 0, -0.1, 0, 1), ('mouth', 0, 0.16, 0.3, 1), ('face', 0, 0.3, 0.2, 1),
    ('overcollar', 0, 0.96, 0, 1), ('neck', 0, 0.98, 0, 1), ('head', 0, 0.5, 0, 1),
    ('torso', 0, 0.48, 0, 1), ('skirt', 0, -0.2, 0, 1), ('hip', 0, -0.05, 0, 1),
    ('upperarm', 0, -0.31, 0, 1), ('forearm', 0, -0.31, 0, 1), ('thigh', 0, -0.4, 0, 1),
    ('shin', 0, -0.4, 0, 1),
]

NAME = re.compile(r'^(\d+)_([fs])_(.+)$')


def split(name):
    """'120001_f_hair_front_colored' -> (120001, 'f', 'hair_front_colored'); None for other names."""
    m = NAME.match(name)
    return (int(m.group(1)), m.group(2), m.group(3)) if m else None


def place(kind, view):
    """(centre x, centre y, pixels per unit) of a sprite of that kind in its bone's units."""
    for key, x, y, sx, scale in PLACES:
        if key in kind:
            return (sx if view == 's' else x), y, 100.0 / scale
    return 0.0, 0.0, 100.0
