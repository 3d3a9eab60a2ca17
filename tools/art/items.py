"""What the generator knows of an item: its colour (from its name's first word), a variant
number for its cut and the view it is drawn for."""
import glob
import json
import os

from paint import color_of, hashed


class Item:
    def __init__(self, code, name, view='f'):
        self.code = code
        self.name = name
        self.view = view
        self.color = color_of(name.split(' ')[0]) if name else color_of(str(code))
        # item numbers run per kind from 1; the variant walks the cuts in turn
        self.var = code % 1000 if code else hashed(name)

    def seen(self, view):
        other = Item(self.code, self.name, view)
        return other


def load(resources):
    """item code -> name, from every CodyData table."""
    names = {}
    for path in sorted(glob.glob(os.path.join(resources, 'CodyData', '*_data.json'))):
        with open(path, encoding='utf-8') as fh:
            for row in json.load(fh).get('data', []):
                names[int(row['itemCode'])] = row.get('name', '')
    return names
