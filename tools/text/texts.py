#!/usr/bin/env python3
"""Checks resources/Text/TextData.json, the game's text table, and keeps it in its one form.

The table itself is the source: texts are added and changed there. This tool refuses a table with a
repeated or empty key, a language the game does not offer, or a row without a text in every offered
language, and writes the table back with each row's languages in LANGS order, indent 1, unescaped
UTF-8 and a trailing newline (the form the game's tests and reviews expect).

Run: python3 tools/text/texts.py            rewrite the table in its form
     python3 tools/text/texts.py --check    change nothing; exit 1 when the table is not in form
"""
import json
import pathlib
import sys

# The languages the language list offers, in the order rows carry them.
LANGS = ["korean", "english", "portuguese", "chinese_traditional", "chinese_simplified", "japanese",
         "russian", "vietnamese", "spanish", "indonesian"]

TABLE = pathlib.Path(__file__).resolve().parents[2] / "resources" / "Text" / "TextData.json"


def problems(rows):
    """What is wrong with the rows, one line each."""
    found, seen = [], set()
    for i, row in enumerate(rows):
        key = row.get("key")
        if not isinstance(key, str) or not key:
            found.append(f"row {i}: no key")
            continue
        if key in seen:
            found.append(f"{key}: the key is repeated")
        seen.add(key)
        unknown = sorted(set(row) - {"key"} - set(LANGS))
        if unknown:
            found.append(f"{key}: languages the game does not offer: {', '.join(unknown)}")
        missing = [lang for lang in LANGS if not isinstance(row.get(lang), str) or not row[lang]]
        if missing:
            found.append(f"{key}: no text in {', '.join(missing)}")
    return found


def in_form(rows):
    ordered = [{"key": row["key"], **{lang: row[lang] for lang in LANGS}} for row in rows]
    return json.dumps({"data": ordered}, ensure_ascii=False, indent=1) + "\n"


def main(argv):
    check = "--check" in argv[1:]
    text = TABLE.read_text(encoding="utf-8")
    rows = json.loads(text).get("data", [])
    found = problems(rows)
    for line in found:
        print(f"{TABLE.name}: {line}", file=sys.stderr)
    if found:
        return 1
    formed = in_form(rows)
    if formed == text:
        return 0
    if check:
        print(f"{TABLE.name}: not in form; run python3 tools/text/texts.py", file=sys.stderr)
        return 1
    TABLE.write_text(formed, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
