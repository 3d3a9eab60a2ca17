#!/usr/bin/env python3
"""Writes the avatar part content that goes with the item catalogue (resources/Item/ItemData.json):

- resources/CodyData/<TYPE>_data.json: one part-catalogue row per item code (hand accessories
  alternate LEFT / RIGHT, starting with LEFT); SKIN has no items and ships no catalogue;
- resources/CodyData/CharacterSpriteRenderData.json: the renderer layout of both rig views;
- resources/Setting/SubPartsSetting.json: the emblem catalogue;
- resources/Atlas/CharacterFront.json, CharacterSide.json: every part picture of the shipped codes,
  EmotionEye.json, StudioEmoge.json and Emblem.json.

Which pictures an item has decides how it is worn (a hand item's picture names its hand, a head
item with only a back picture sits behind the head, trousers or a skirt with only the tucked-in set
tuck the shirt in), so the variants below follow the item index k.
Run after items.py: python3 tools/items/parts.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources"

EMOTION_COUNT = 20  # emotion eyes 610001 .. 610020 (610017 = closed eyes)
EMOGE_COUNT = 12  # expressions 1 .. 12 (0 = none, no picture)
EMBLEMS = [  # (item code, order)
    (700001, 10), (700002, 20), (700003, 30), (700004, 30), (700005, 40), (700006, 50)]
# Base codes that have pictures, so a default avatar has a face.
BASE_PICTURES = {"EYE": 140000, "EYEBROW": 150000, "MOUTH": 160000}

VIEWS = ("f", "s")
# Picture sizes in pixels (100 per unit) by the last word of the name; the rest get DEFAULT_SIZE.
DEFAULT_SIZE = [64, 64]
SIZES = {
    "colorable": [180, 180], "colored": [180, 180], "torso": [96, 96], "front": [96, 96], "back": [96, 96],
    "hip": [96, 64], "skirt": [120, 90], "upperarm": [32, 64], "forearm": [32, 64], "thigh": [40, 80],
    "shin": [40, 80], "face": [120, 80], "eye": [32, 32], "emotion": [32, 32], "eyebrow": [32, 16],
    "mouth": [32, 24], "hand": [48, 48], "background": [400, 400], "overcollar": [96, 40],
}


def size_of(name):
    for word in reversed(name.split("_")):
        if word in SIZES:
            return SIZES[word]
    return DEFAULT_SIZE


def load_items():
    rows = json.loads((ROOT / "Item" / "ItemData.json").read_text(encoding="utf-8"))["data"]
    by_type = {}
    for r in rows:
        by_type.setdefault(r["itemType"], []).append(r)
    return by_type


def hand_of(k):
    return "LEFT" if k % 2 == 1 else "RIGHT"


def suffixed(code, view, type_name, suffixes):
    return [f"{code}_{view}_{type_name.lower()}_{s}" for s in suffixes]


def plain(code, view, subs):
    return [f"{code}_{view}{s}" for s in subs]


ARMS = ["upperarm_left", "upperarm_right", "forearm_left", "forearm_right"]
LEGS = ["thigh_left", "thigh_right", "shin_left", "shin_right"]


def pictures(type_name, code, k, view):
    """The picture names item `code` (index k of its type) has in `view`."""
    if type_name == "HAIR_FRONT":
        return plain(code, view, ["_hair_front_colorable", "_hair_front_colored"])
    if type_name == "HAIR_BACK":
        return plain(code, view, ["_hair_back_colorable", "_hair_back_colored"])
    if type_name == "EYE":
        return plain(code, view, ["_eye_normal_left", "_eye_normal_right"])
    if type_name == "EYEBROW":
        return plain(code, view, ["_eyebrow_left", "_eyebrow_right"])
    if type_name == "MOUTH":
        return plain(code, view, ["_mouth"])
    if type_name == "FACE":
        return plain(code, view, ["_face"])
    if type_name in ("TOP_INNER", "TOP_OUTER"):
        return suffixed(code, view, type_name, ["torso"] + ARMS + (["overcollar"] if k % 4 == 0 else []))
    if type_name == "BOTTOM_PANTS":
        pieces = ["hip", "thigh_left", "thigh_right", "shin_left", "shin_right"]
        if k % 5 == 0:
            pieces = ["shirttucking_" + p for p in pieces]
        return suffixed(code, view, type_name, pieces)
    if type_name == "BOTTOM_SKIRT":
        return suffixed(code, view, type_name, ["shirttucking_skirt" if k % 4 == 0 else "skirt"])
    if type_name == "ONEPIECE":
        skirt = "shirttucking_skirt" if k % 3 == 0 else "skirt"
        return suffixed(code, view, type_name, ["torso_front"] + ARMS + [skirt, "hip"] + LEGS)
    if type_name in ("SHOES", "SOCKS"):
        word = type_name.lower()
        legs = ["shin_left", "shin_right"] + (["thigh_left", "thigh_right"] if k % 3 == 0 else [])
        return plain(code, view, [f"_{word}_{p}" for p in legs])
    if type_name == "ACCESSORY_HEAD":
        return suffixed(code, view, type_name, ["head_back" if k % 4 == 0 else "head_front"])
    if type_name == "ACCESSORY_EAR":
        return suffixed(code, view, type_name, ["skin" if k % 3 == 0 else "normal"])
    if type_name == "ACCESSORY_BODY":
        return suffixed(code, view, type_name, ["torso_front", "torso_back"])
    if type_name == "ACCESSORY_HAND":
        return plain(code, view, ["_accessory_hand_" + hand_of(k).lower()])
    if type_name == "ACCESSORY_BACKGROUND":  # both views use the front letter
        return plain(code, "f", ["_accessory_background"])
    return plain(code, view, ["_" + type_name.lower()])  # eye, mouth, neck and face accessories


def part_catalogue(type_name, items):
    rows = []
    for r in items:
        k = r["itemCode"] % 10000
        rows.append({"name": r.get("name", ""), "itemCode": r["itemCode"], "type": type_name,
                     "suffix": hand_of(k) if type_name == "ACCESSORY_HAND" else "", "direction": "F"})
    return rows


def atlas_names(by_type, view):
    names = []
    for type_name, items in by_type.items():
        if type_name in BASE_PICTURES:
            names += pictures(type_name, BASE_PICTURES[type_name], 0, view)
        for r in items:
            names += pictures(type_name, r["itemCode"], r["itemCode"] % 10000, view)
    for e in range(1, EMOTION_COUNT + 1):
        names += plain(610000 + e, view, ["_eye_emotion_left", "_eye_emotion_right"])
    return names


# Renderer layout: (name pattern, parent bone, layer, front order, side order, type). {v} is the
# view letter; a side order of None takes the front one; ("l", "r") rows expand per side with
# (left, right) orders.
MAIN, BACK = "CHARACTER_CODY", "CHARACTER_SKIN_BACK_CODY"
LAYOUT = [
    ("renderer_{v}_eye_left_head", "head", MAIN, 12, None, "EYE"),
    ("renderer_{v}_eye_right_head", "head", MAIN, 12, None, "EYE"),
    ("renderer_{v}_eyebrow_left_head", "head", MAIN, 13, None, "EYEBROW"),
    ("renderer_{v}_eyebrow_right_head", "head", MAIN, 13, None, "EYEBROW"),
    ("renderer_{v}_mouth_head", "head", MAIN, 11, None, "MOUTH"),
    ("renderer_{v}_face_head", "head", MAIN, 10, None, "FACE"),
    ("renderer_{v}_front_hair_head", "head", MAIN, 67, None, "HAIR_FRONT"),
    ("renderer_{v}_front_hair_skin_head", "head", MAIN, 66, None, "HAIR_FRONT"),
    ("renderer_{v}_back_hair_head", "head", BACK, 1, None, "HAIR_BACK"),
    ("renderer_{v}_back_hair_skin_head", "head", BACK, 0, None, "HAIR_BACK"),
    ("renderer_{v}_inner_torso", "torso", MAIN, 36, 31, "TOP_INNER"),
    ("renderer_{v}_outer_torso", "torso", MAIN, 45, 41, "TOP_OUTER"),
    ("renderer_{v}_pant_hip", "hip", MAIN, 27, 24, "BOTTOM_PANTS"),
    ("renderer_{v}_skirt_hip", "hip", MAIN, 30, 30, "BOTTOM_SKIRT"),
    ("renderer_{v}_accessory_eye", "head", MAIN, 69, None, "ACCESSORY_EYE"),
    ("renderer_{v}_accessory_ear", "head", MAIN, 69, None, "ACCESSORY_EAR"),
    ("renderer_{v}_accessory_mouth", "head", MAIN, 69, None, "ACCESSORY_MOUTH"),
    ("renderer_{v}_accessory_neck", "torso", MAIN, 69, None, "ACCESSORY_NECK"),
    ("renderer_{v}_accessory_face", "head", MAIN, 69, None, "ACCESSORY_FACE"),
    ("renderer_{v}_accessory_body", "torso", MAIN, 70, None, "ACCESSORY_BODY"),
    ("renderer_{v}_accessory_background", "hip", BACK, -2, None, "ACCESSORY_BACKGROUND"),
    ("renderer_{v}_acc_head_head", "head", MAIN, 70, None, "ACCESSORY_HEAD"),
    ("layer_{v}_head", "head", MAIN, 9, None, "SKIN"),
    ("layer_{v}_torso", "torso", MAIN, 6, 9, "SKIN"),
    ("layer_{v}_neck", "torso", MAIN, 4, None, "SKIN"),
    ("layer_{v}_hip", "hip", MAIN, 2, 8, "SKIN"),
]
# Per-side rows: (name pattern with {s} = l or r, bone with {s}, front order, side (left, right)).
SIDED = [
    ("renderer_{v}_acc_hand_{s}_hand", "{s}_hand", 71, (71, 71), "ACCESSORY_HAND"),
    ("renderer_{v}_inner_{s}_upperarm", "{s}_upperarm", 47, (-2, 57), "TOP_INNER"),
    ("renderer_{v}_inner_{s}_forearm", "{s}_forearm", 50, (-1, 58), "TOP_INNER"),
    ("renderer_{v}_outer_{s}_upperarm", "{s}_upperarm", 48, (0, 59), "TOP_OUTER"),
    ("renderer_{v}_outer_{s}_forearm", "{s}_forearm", 51, (1, 60), "TOP_OUTER"),
    ("renderer_{v}_pant_{s}_thigh", "{s}_thigh", 28, (6, 29), "BOTTOM_PANTS"),
    ("renderer_{v}_pant_{s}_shin", "{s}_shin", 29, (7, 30), "BOTTOM_PANTS"),
    ("renderer_{v}_shoes_{s}_thigh", "{s}_thigh", 24, (4, 27), "SHOES"),
    ("renderer_{v}_shoes_{s}_shin", "{s}_shin", 25, (5, 28), "SHOES"),
    ("renderer_{v}_socks_{s}_thigh", "{s}_thigh", 20, (2, 25), "SOCKS"),
    ("renderer_{v}_socks_{s}_shin", "{s}_shin", 21, (3, 26), "SOCKS"),
    ("layer_{v}_{s}_upperarm", "{s}_upperarm", 46, (-4, 55), "SKIN"),
    ("layer_{v}_{s}_forearm", "{s}_forearm", 49, (-3, 56), "SKIN"),
    ("layer_{v}_{s}_thigh", "{s}_thigh", 3, (0, 10), "SKIN"),
    ("layer_{v}_{s}_shin", "{s}_shin", 4, (1, 11), "SKIN"),
]


def layout_rows():
    rows = []
    for v in VIEWS:
        def add(name, bone, layer, order, type_name):
            rows.append({"name": name, "parent": f"bone_{v}_{bone}", "sortLayerName": layer, "sortOrder": order,
                         "type": type_name, "direction": v.upper()})

        for name, bone, layer, front, side, type_name in LAYOUT:
            add(name.format(v=v), bone, layer, front if v == "f" or side is None else side, type_name)
        for name, bone, front, (side_l, side_r), type_name in SIDED:
            for s, side in (("l", side_l), ("r", side_r)):
                add(name.format(v=v, s=s), bone.format(s=s), MAIN, front if v == "f" else side, type_name)
    return rows


def atlas_text(names, sized=True):
    """A manifest with one entry per name: a bare name at the default size, else name and size."""
    lines = []
    for n in dict.fromkeys(names):
        size = size_of(n) if sized else DEFAULT_SIZE
        entry = n if size == DEFAULT_SIZE else {"name": n, "size": size}
        lines.append(json.dumps(entry, separators=(",", ":")))
    return ('{"pixelsPerUnit": 100, "size": ' + json.dumps(DEFAULT_SIZE) + ', "sprites": [\n' +
            ",\n".join(lines) + "\n]}\n")


def list_text(rows):
    return "{\"data\": [\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")
    print(f"{path.relative_to(ROOT.parent)}: {len(text.encode('utf-8'))} bytes")


def check(by_type, front, side):
    hand = {r["itemCode"] for r in by_type["ACCESSORY_HAND"]}
    for code in hand:
        k = code % 10000
        own = f"{code}_f_accessory_hand_{hand_of(k).lower()}"
        other = f"{code}_f_accessory_hand_{'right' if hand_of(k) == 'LEFT' else 'left'}"
        assert own in front and other not in front, code
    assert "130037_s_hair_back_colorable" in side and "130037_s_hair_back_colored" in side
    assert "250029_f_onepiece_torso_front" in front and "250029_f_onepiece_torso_back" not in front
    assert "610017_f_eye_emotion_left" in front
    assert len(front) == len(set(front)) and len(side) == len(set(side))


def main():
    by_type = load_items()
    for type_name, items in by_type.items():
        write(ROOT / "CodyData" / f"{type_name}_data.json", list_text(part_catalogue(type_name, items)))
    write(ROOT / "CodyData" / "CharacterSpriteRenderData.json", list_text(layout_rows()))

    front, side = atlas_names(by_type, "f"), atlas_names(by_type, "s")
    check(by_type, set(front), set(side))
    write(ROOT / "Atlas" / "CharacterFront.json", atlas_text(front))
    write(ROOT / "Atlas" / "CharacterSide.json", atlas_text(side))
    emotion = [n for e in range(1, EMOTION_COUNT + 1) for v in VIEWS
               for n in plain(610000 + e, v, ["_eye_emotion_left", "_eye_emotion_right"])]
    write(ROOT / "Atlas" / "EmotionEye.json", atlas_text(emotion))
    write(ROOT / "Atlas" / "StudioEmoge.json",
          atlas_text([f"studio_emoge_{i}" for i in range(1, EMOGE_COUNT + 1)], sized=False))
    write(ROOT / "Atlas" / "Emblem.json", atlas_text([f"emblem_{code}" for code, _ in EMBLEMS], sized=False))

    setting = {"thumbnailAtlas": "Emblem", "emblemPartInfos": [
        {"itemCode": code, "partsType": 0, "thumbnail": f"emblem_{code}", "order": order} for code, order in EMBLEMS]}
    write(ROOT / "Setting" / "SubPartsSetting.json", json.dumps(setting, indent=1) + "\n")


if __name__ == "__main__":
    main()
