#!/usr/bin/python3
"""Draws the picture sheets of every atlas manifest under resources/Atlas: pages beside a
placement file in resources/Atlas/Sheets (see platform/render/AtlasSheet.h). Deterministic:
the same manifests and tables give the same files. Usage: generate.py RESOURCES [--only A,B]."""
import argparse
import glob
import json
import math
import multiprocessing
import os
import re
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessories  # noqa: E402
import body  # noqa: E402
import clothes  # noqa: E402
import emoticons  # noqa: E402
import face  # noqa: E402
import hair  # noqa: E402
import icons  # noqa: E402
import items  # noqa: E402
import oxquiz  # noqa: E402
import rig  # noqa: E402
import studio  # noqa: E402
import ui  # noqa: E402
import world  # noqa: E402
from paint import Frame  # noqa: E402

PAD = 2
SINGLE_PAGE_AREA = 1_500_000
LOCAL_KINDS = ('eye_', 'eyebrow', 'mouth', 'face', 'accessory_eye', 'accessory_mouth', 'accessory_face')
SAMPLE_AVATAR = {  # the sample avatar's parts drawn as these avatar sprite kinds
    'head': 'skin:head', 'body': 'skin:torso', 'arm': 'skin:upperarm', 'leg': 'skin:thigh', 'hand': 'skin:forearm',
    'face': 'face', 'eye': 'eye_normal_left', 'brow': 'eyebrow_left', 'mouth': 'mouth', 'nose': 'skin:neck',
    'ear': 'accessory_ear_skin', 'hair_front': 'hair_front_colorable', 'hair_back': 'hair_back_colorable',
    'hair_side': 'hair_front_colored', 'top': 'top_inner_torso', 'bottom': 'bottom_pants_hip',
    'shoe': 'shoes_shin_left', 'hat': 'accessory_head_head_front', 'glasses': 'accessory_eye',
    'bag': 'accessory_hand_left', 'acc_neck': 'accessory_neck',
}


def entries(manifest):
    size = manifest.get('size', [100, 100])
    for s in manifest['sprites']:
        if isinstance(s, str):
            yield s, int(size[0]), int(size[1])
        else:
            w, h = s.get('size', size)
            yield s['name'], int(w), int(h)


def avatar_frame(kind, view, w, h):
    if kind.startswith(LOCAL_KINDS):
        return Frame(w, h)
    cx, cy, px = rig.place(kind, view)
    return Frame(w, h, cx, cy, px)


def draw_avatar(kind, view, it, w, h):
    f = avatar_frame(kind, view, w, h)
    for module in (hair, face, accessories, clothes):
        if module.draw(f, it, kind):
            return f.surface
    return None


def draw_skin(part, view, w, h):
    cx, cy, px = rig.place(part, view)
    f = Frame(w, h, cx, cy, px)
    body.SKIN_PARTS[part](f, view)
    return f.surface


def draw_sample_avatar(name, w, h):
    part = re.sub(r'_(l|r)$', '', name[len('avatar_'):])
    kind = SAMPLE_AVATAR.get(part)
    if kind is None:
        return None
    if kind.startswith('skin:'):
        return draw_skin(kind[5:], 'f', w, h)
    return draw_avatar(kind, 'f', items.Item(0, 'Coral Sample'), w, h)


def draw_sprite(atlas, name, w, h, ctx_data):
    """A cairo surface of w x h with the sprite's picture, or None when nothing fits the name."""
    names, bases = ctx_data
    parsed = rig.split(name)
    if parsed:
        code, view, kind = parsed
        return draw_avatar(kind, view, items.Item(code, names.get(code, ''), view), w, h)
    if name.startswith('layer_'):
        view, part = body.skin_kind(name)
        return draw_skin(part, view, w, h) if part else None
    if name.startswith('avatar_'):
        return draw_sample_avatar(name, w, h)
    if name.startswith('thumbnail_'):
        return emoticons.draw(name, w, h)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    if icons.draw(ctx, name, w, h, bases, names) or ui.draw(ctx, name, w, h) or world.draw(ctx, name, w, h) \
            or oxquiz.draw(ctx, name, w, h) or studio.draw(ctx, name, w, h):
        return surface
    return None


def group_of(name):
    m = re.match(r'^(\d+)_', name)
    if m:
        return m.group(1)
    return re.sub(r'_\d+$', '', name)


def shelves(sizes, width):
    """Shelf packing at a page width: (page height, [(x, y)]) for sizes [(w, h)], tallest first."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], i))
    places = [None] * len(sizes)
    x = y = shelf = 0
    for i in order:
        w, h = sizes[i]
        if x + w > width:
            x, y, shelf = 0, y + shelf + PAD, 0
        places[i] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    return y + shelf, places


def pack(sizes):
    """(page width, page height, [(x, y)]): the smallest page of a few widths round the square."""
    area = sum((w + PAD) * (h + PAD) for w, h in sizes)
    widest = max(w for w, _ in sizes) + PAD
    widths = {max(widest, min(int(math.sqrt(area) * f), sum(w + PAD for w, _ in sizes)))
              for f in (0.8, 0.9, 1.0, 1.1, 1.25, 1.4, 1.6)}
    best = None
    for width in sorted(widths):
        height, places = shelves(sizes, width)
        used = max(x + w for (x, _), (w, _) in zip(places, sizes))
        if best is None or used * height < best[0] * best[1]:
            best = (used, height, places)
    return best


def make_page(job):
    atlas, page_name, sprites, out_dir, ctx_data = job
    drawn = []
    for name, w, h in sprites:
        surface = draw_sprite(atlas, name, w, h, ctx_data)
        if surface is not None:
            drawn.append((name, w, h, surface))
    if not drawn:
        return page_name, {}
    width, height, places = pack([(w, h) for _, w, h, _ in drawn])
    page = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(page)
    ctx.set_operator(cairo.OPERATOR_SOURCE)
    placed = {}
    for (name, w, h, surface), (x, y) in zip(drawn, places):
        ctx.set_source_surface(surface, x, y)
        ctx.rectangle(x, y, w, h)
        ctx.fill()
        placed[name] = (x, y)
    tmp = os.path.join(out_dir, page_name + '.tmp')
    page.write_to_png(tmp)
    os.replace(tmp, os.path.join(out_dir, page_name))
    return page_name, placed


def page_key(name, groups, split):
    """Which page a sprite goes on: the manifest's "pageGroups" first ({"icons": ["icon_", "badge_"]}:
    names by prefix, so that a screen decodes only the pages it draws), then one page for a small
    atlas or a page per item group."""
    for group, prefixes in groups.items():
        if name.startswith(tuple(prefixes)):
            return 'group:' + group
    return group_of(name) if split else 'all'


def jobs_for(atlas, manifest, out_dir, ctx_data):
    sprites = list(entries(manifest))
    split = sum(w * h for _, w, h in sprites) > SINGLE_PAGE_AREA
    groups = manifest.get('pageGroups', {})
    pages = {}
    for s in sprites:
        pages.setdefault(page_key(s[0], groups, split), []).append(s)
    return [(atlas, '%s_%d.png' % (atlas, i), g, out_dir, ctx_data) for i, g in enumerate(pages.values())]


TYPE_CODES = {}


def load_type_codes(resources):
    for path in glob.glob(os.path.join(resources, 'CodyData', '*_data.json')):
        kind = os.path.basename(path)[:-len('_data.json')]
        rows = json.load(open(path, encoding='utf-8')).get('data', [])
        if rows:
            first = min(int(r['itemCode']) for r in rows)
            TYPE_CODES[kind] = first - first % 1000


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('resources')
    ap.add_argument('--only', default='')
    ap.add_argument('--jobs', type=int, default=min(5, os.cpu_count() or 1))
    args = ap.parse_args()
    atlas_dir = os.path.join(args.resources, 'Atlas')
    out_dir = os.path.join(atlas_dir, 'Sheets')
    os.makedirs(out_dir, exist_ok=True)
    names = items.load(args.resources)
    load_type_codes(args.resources)
    ctx_data = (names, dict(TYPE_CODES))
    only = set(filter(None, args.only.split(',')))
    work = {}
    for file in sorted(os.listdir(atlas_dir)):
        if not file.endswith('.json'):
            continue
        atlas = file[:-5]
        if only and atlas not in only:
            continue
        with open(os.path.join(atlas_dir, file), encoding='utf-8') as fh:
            work[atlas] = jobs_for(atlas, json.load(fh), out_dir, ctx_data)
    all_jobs = [j for js in work.values() for j in js]
    with multiprocessing.Pool(args.jobs) as pool:
        results = dict(pool.map(make_page, all_jobs, chunksize=4))
    for atlas, js in work.items():
        pages, sprites = [], {}
        for job in js:
            placed = results[job[1]]
            if not placed:
                continue
            index = len(pages)
            pages.append(job[1])
            for name, (x, y) in placed.items():
                sprites[name] = [index, x, y]
        tmp = os.path.join(out_dir, atlas + '.json.tmp')
        with open(tmp, 'w', encoding='utf-8') as fh:
            json.dump({'pages': pages, 'sprites': dict(sorted(sprites.items()))}, fh, separators=(',', ':'))
            fh.write('\n')
        os.replace(tmp, os.path.join(out_dir, atlas + '.json'))


if __name__ == '__main__':
    main()
