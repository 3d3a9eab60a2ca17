#!/usr/bin/env python3
"""Writes resources/Atlas/ItemIcon.json, the item icon atlas manifest.

The icon of item code c of part type t is named "<t>_<c - base of t>"; every type gets the indices
0 (its base code, nothing worn) up to N, its item count: the largest code of its part catalogue
(resources/CodyData/<t>_data.json) minus its base, or of the item catalogue when that is missing.
Run after tools/items/items.py and tools/items/parts.py: python3 tools/icons/icons.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
CATALOGUE = ROOT / "resources/Item/ItemData.json"
PARTS = ROOT / "resources/CodyData"
MANIFEST = ROOT / "resources/Atlas/ItemIcon.json"

# Part types 1..22 in code order with their base codes.
TYPES = [
    ("HAIR_FRONT", 120000), ("HAIR_BACK", 130000), ("EYE", 140000), ("EYEBROW", 150000),
    ("MOUTH", 160000), ("FACE", 170000), ("TOP_INNER", 210000), ("TOP_OUTER", 220000),
    ("BOTTOM_PANTS", 230000), ("BOTTOM_SKIRT", 240000), ("ONEPIECE", 250000), ("SHOES", 260000),
    ("SOCKS", 270000), ("ACCESSORY_HEAD", 280000), ("ACCESSORY_EYE", 290000), ("ACCESSORY_EAR", 300000),
    ("ACCESSORY_MOUTH", 310000), ("ACCESSORY_NECK", 320000), ("ACCESSORY_HAND", 330000),
    ("ACCESSORY_BODY", 340000), ("ACCESSORY_FACE", 350000), ("ACCESSORY_BACKGROUND", 360000),
]
CODE_RANGE = 10000
ICON_SIZE = 128


def largest_index(rows, base):
    codes = [row.get("itemCode", 0) - base for row in rows]
    return max([k for k in codes if 0 < k < CODE_RANGE], default=0)


def item_counts(rows):
    counts = {}
    for name, base in TYPES:
        part_file = PARTS / f"{name}_data.json"
        if part_file.exists():
            parts = json.loads(part_file.read_text(encoding="utf-8")).get("data") or []
            counts[name] = max(1, largest_index(parts, base))
        else:
            counts[name] = largest_index(rows, base)
    return counts


def main():
    rows = json.loads(CATALOGUE.read_text(encoding="utf-8"))["data"]
    counts = item_counts(rows)
    sprites = [f"{name}_{i}" for name, _ in TYPES for i in range(counts[name] + 1)]
    lines = [f'    {{"name": "{s}", "size": [{ICON_SIZE}, {ICON_SIZE}]}}' for s in sprites]
    text = '{\n  "pixelsPerUnit": 100,\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n"
    json.loads(text)
    MANIFEST.write_text(text, encoding="utf-8")
    print(f"{MANIFEST.relative_to(ROOT)}: {len(sprites)} icons")


if __name__ == "__main__":
    main()
