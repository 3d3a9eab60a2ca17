#!/usr/bin/env python3
"""Writes resources/Item/ItemData.json, the item catalogue, from the tables below.

Every part type gets the codes base + 1 .. base + COUNT; a few low codes per type are the starting
items (rarity 1), the rest get rarities 2 to 5 and the shop and customisation flags. Codes other
tables already use are pinned in PINNED.
Run: python3 tools/items/items.py
"""
import json
import pathlib

# (type name, base code, item count, starting indices, name noun)
TYPES = [
    ("HAIR_FRONT", 120000, 40, (1, 3, 5), "Bangs"),
    ("HAIR_BACK", 130000, 37, (1, 3, 5), "Locks"),
    ("EYE", 140000, 52, (1, 3, 5), "Eyes"),
    ("EYEBROW", 150000, 19, (1, 3, 5), "Brows"),
    ("MOUTH", 160000, 21, (1, 3, 5), "Smile"),
    ("FACE", 170000, 16, (1, 3, 5), "Cheeks"),
    ("TOP_INNER", 210000, 29, (1, 3, 5), "Tee"),
    ("TOP_OUTER", 220000, 46, (1, 3), "Jacket"),
    ("BOTTOM_PANTS", 230000, 22, (1, 3), "Trousers"),
    ("BOTTOM_SKIRT", 240000, 16, (1, 3), "Skirt"),
    ("ONEPIECE", 250000, 29, (1, 3), "Dress"),
    ("SHOES", 260000, 30, (1, 3), "Shoes"),
    ("SOCKS", 270000, 16, (1, 3), "Socks"),
    ("ACCESSORY_HEAD", 280000, 21, (1, 3), "Hat"),
    ("ACCESSORY_EYE", 290000, 16, (1, 3), "Glasses"),
    ("ACCESSORY_EAR", 300000, 16, (1, 3), "Earrings"),
    ("ACCESSORY_MOUTH", 310000, 16, (1, 3), "Mask"),
    ("ACCESSORY_NECK", 320000, 16, (1, 3), "Necklace"),
    ("ACCESSORY_HAND", 330000, 16, (1, 3), "Charm"),
    ("ACCESSORY_BODY", 340000, 16, (1, 3), "Wings"),
    ("ACCESSORY_FACE", 350000, 16, (1, 3), "Sticker"),
    ("ACCESSORY_BACKGROUND", 360000, 16, (1, 3), "Backdrop"),
]

ADJECTIVES = ["Sunny", "Velvet", "Misty", "Cocoa", "Starlit", "Minty", "Ember", "Pebble", "Lilac", "Breezy",
              "Maple", "Coral", "Frosty", "Honey", "Indigo", "Jade", "Lemon", "Moss", "Nutmeg", "Olive",
              "Plum", "Quartz", "Rosy", "Sage", "Tidal", "Umber", "Violet", "Willow", "Amber", "Birch",
              "Cider", "Dune", "Fern", "Ginger", "Hazel", "Iris", "Juniper", "Kiwi", "Lotus", "Meadow",
              "Nova", "Opal", "Pepper", "Rain", "Sorbet", "Tulip", "Urchin", "Vanilla", "Wren", "Yuzu",
              "Zephyr", "Clover"]

# Shop daily deals (rarity 2 to 4, always daily-deal rows) and the daily reward's items.
DEALS = {120010: 3, 130012: 2, 210015: 3, 220020: 4, 230016: 2, 250020: 4, 260020: 3, 280011: 2}
DAILY_REWARD = {120002, 130002, 140007, 210011, 220016}

ADS_ITEM_COUNT = 10
# Rarities of the other items, cycled by code (5 is the rarest).
RARITY_PATTERN = [2, 3, 2, 4, 3, 2, 5, 3, 4, 2]


def rarity_of(type_index, k, starters):
    if k in starters:
        return 1
    return RARITY_PATTERN[(k + type_index) % len(RARITY_PATTERN)]


def row(index, type_index, type_name, base, k, starters, noun):
    code = base + k
    rarity = DEALS.get(code, rarity_of(type_index, k, starters))
    starter = rarity == 1
    priced = not starter and k % 3 == 0
    price = 300 * rarity if priced else 0
    return {
        "indexItem": index,
        "itemCode": code,
        "itemType": type_name,
        "rarity": rarity,
        "priceType": "COIN",
        "priceValue": price,
        "dailyDealDisplay": 1 if code in DEALS or (not starter and rarity < 5 and k % 2 == 0) else 0,
        "randomBoxInclusion": 0 if k % 5 == 4 and code not in DEALS else 1,
        "customizingSceneDisplay": 1 if not starter and rarity < 5 else 0,
        "customizingScenePrice": price,
        "particleName": "",
        "name": f"{ADJECTIVES[(k - 1) % len(ADJECTIVES)]} {noun}",
    }


def build():
    rows = []
    for type_index, (type_name, base, count, starters, noun) in enumerate(TYPES, start=1):
        for k in range(1, count + 1):
            rows.append(row(len(rows) + 1, type_index, type_name, base, k, starters, noun))
    return rows


def check(rows):
    by_code = {r["itemCode"]: r for r in rows}
    assert len(by_code) == len(rows), "duplicate codes"
    for code, rarity in DEALS.items():
        assert by_code[code]["rarity"] == rarity and by_code[code]["dailyDealDisplay"] == 1, code
    for code in DAILY_REWARD:
        assert by_code[code]["rarity"] > 1, code
    for type_name, *_ in TYPES:
        offers = [r for r in rows if r["itemType"] == type_name and r["customizingSceneDisplay"] == 1]
        assert len(offers) >= ADS_ITEM_COUNT, type_name
    for rarity in range(1, 6):
        assert any(r["rarity"] == rarity and r["randomBoxInclusion"] == 1 for r in rows), rarity


def main():
    rows = build()
    check(rows)
    out = pathlib.Path(__file__).resolve().parents[2] / "resources" / "Item" / "ItemData.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    text = "{\"data\": [\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n"
    out.write_text(text, encoding="utf-8")
    print(f"{out}: {len(rows)} rows")


if __name__ == "__main__":
    main()
