#!/usr/bin/env python3
"""Writes util/CurseWordList.cpp: the built-in word list of the chat and nickname filter.

    python3 tools/wordlist/gen_curse_words.py > util/CurseWordList.cpp
    python3 tools/wordlist/gen_curse_words.py --stats            # the profile, on stderr
    python3 tools/wordlist/gen_curse_words.py --check WORDS...   # entries found inside the words
                                                                 # of ordinary word lists

The list is built from our own hand-written seeds (seeds.py): Korean and English insults, slurs
and vulgar words, and the spellings used to dodge a filter. It is expanded with systematic
variants (sound-alike syllables, bare consonants, digits and dots put in, the Korean keyboard's
Latin keys, leet letters, capitals), then a fixed number of entries is taken from each kind so
that the list has this profile (lengths in UTF-16 code units):

  4,264 entries, all different, none empty, none with a leading or trailing space or an '*';
  lengths 1..17: 32 of one, 1,441 of two, 1,444 of three, 489 of four, 243 of five, 273 of six,
  342 of seven or more;
  by script (see classify()): 3,202 Hangul only (62 of them bare jamo only), 970 Latin only (950
  plain ASCII, 18 with accented letters, 2 in full-width Latin letters), 73 Hangul and Latin,
  16 CJK ideographs only, 1 ideographs and Hangul, 2 symbols only;
  146 entries with digits; 38 with a space between words (all Latin only);
  184 Latin-only entries with capitals: 172 with a capital first letter (not all capitals),
  10 all in capitals, 2 with capitals after a lower-case first letter;
  the one-character entries: 30 Hangul syllables, one jamo, one ideograph;
  order: runs of one script after another, Hangul and Latin alternating, the longest run
  1,549 Hangul-only entries; exactly 497 entries contain an earlier entry.

The output depends on nothing but these files: no randomness, no outside data. The build does not
run this program; run it after changing the seeds and commit the result.
"""
import heapq
import sys

sys.dont_write_bytecode = True

import hangul  # noqa: E402
import seeds   # noqa: E402

# ---- The profile --------------------------------------------------------------------------

TOTAL = 4264
LENGTH_BUCKETS = [1, 2, 3, 4, 5, 6, 7]   # 7 stands for "seven or more"
MAX_LENGTH = 17
CONTAINING_EARLIER = 497

# Targets per script class and length bucket; the columns add up to the profile's lengths.
TARGETS = {
    #          1     2     3    4    5    6    7+
    "hangul": [31, 1412, 1368, 333, 30, 15, 13],
    "latin":  [0, 4, 50, 135, 204, 253, 324],
    "mixed":  [0, 14, 20, 20, 9, 5, 5],
    "cjk":    [1, 11, 3, 1, 0, 0, 0],
    "cjk_hangul": [0, 0, 1, 0, 0, 0, 0],
    "symbols": [0, 0, 2, 0, 0, 0, 0],
}
PROFILE_LENGTHS = [32, 1441, 1444, 489, 243, 273, 342]
DIGITS = {"hangul": 75, "latin": 70, "mixed": 1}        # 146 in all
JAMO_ONLY = 62
LATIN_KIND = {"ascii": 950, "accented": 18, "fullwidth": 2}
LATIN_CAPITALS = {"none": 786, "first": 172, "all": 10, "inner": 2}
LATIN_SPACES = 38

# Runs of the final order: (class, entries). Hangul and Latin alternate; the other classes sit
# between them.
RUNS = [("hangul", 1549), ("latin", 212), ("mixed", 25), ("hangul", 611), ("latin", 305),
        ("cjk", 16), ("hangul", 480), ("latin", 168), ("mixed", 30), ("hangul", 312),
        ("latin", 190), ("cjk_hangul", 1), ("symbols", 2), ("hangul", 250), ("latin", 95),
        ("mixed", 18)]

# ---- Classification (the profile test in tests/util applies the same rules) ----------------


def is_latin(ch):
    c = ord(ch)
    return (("a" <= ch <= "z") or ("A" <= ch <= "Z") or (0xC0 <= c <= 0x17F and c not in (0xD7, 0xF7))
            or 0xFF21 <= c <= 0xFF3A or 0xFF41 <= c <= 0xFF5A)


def is_accented(ch):
    return 0xC0 <= ord(ch) <= 0x17F and ord(ch) not in (0xD7, 0xF7)


def is_fullwidth(ch):
    return 0xFF21 <= ord(ch) <= 0xFF5A


def is_upper(ch):
    c = ord(ch)
    return ("A" <= ch <= "Z") or (0xC0 <= c <= 0xDE and c != 0xD7) or 0xFF21 <= c <= 0xFF3A


def is_hangul(ch):
    return hangul.is_syllable(ch) or hangul.is_jamo(ch)


def is_cjk(ch):
    c = ord(ch)
    return 0x4E00 <= c <= 0x9FFF or 0x3400 <= c <= 0x4DBF or 0xF900 <= c <= 0xFAFF


def classify(text):
    """Script class: by the letters an entry holds; digits, spaces and punctuation do not count.
    Symbols-only entries hold no letter and no digit."""
    h = any(is_hangul(c) for c in text)
    lat = any(is_latin(c) for c in text)
    cj = any(is_cjk(c) for c in text)
    if cj:
        if lat:
            return "other"
        return "cjk_hangul" if h else "cjk"
    if h and lat:
        return "mixed"
    if h:
        return "hangul"
    if lat:
        return "latin"
    if not any(c.isdigit() for c in text) and " " not in text:
        return "symbols"
    return "other"


def length(text):
    return sum(2 if ord(c) > 0xFFFF else 1 for c in text)


def bucket(text):
    return min(length(text), 7)


def has_digit(text):
    return any("0" <= c <= "9" for c in text)


def latin_kind(text):
    if all(ord(c) < 0x80 for c in text):
        return "ascii"
    if any(is_accented(c) for c in text):
        return "accented"
    return "fullwidth"


def capitals(text):
    letters = [c for c in text if is_latin(c)]
    uppers = [c for c in letters if is_upper(c)]
    if not uppers:
        return "none"
    if len(uppers) == len(letters):
        return "all"
    return "first" if is_upper(text[0]) else "inner"


def jamo_only(text):
    return all(hangul.is_jamo(c) for c in text)


# ---- Candidates -----------------------------------------------------------------------------


class Candidates:
    """Entries in order of preference, each with the family it came from (used for ordering)."""

    def __init__(self):
        self.items = []
        self.seen = set()

    def add(self, text, family, tier):
        if text in self.seen or not text or text != text.strip() or "*" in text:
            return
        if length(text) > MAX_LENGTH or "\\" in text or '"' in text:
            return
        if text in seeds.ORDINARY_LATIN:
            return
        self.seen.add(text)
        self.items.append((tier, len(self.items), text, family))


def diagonal_product(slots):
    """Every combination of the slots' alternatives, the most usual spellings first."""
    alternatives = [s.split() for s in slots]
    combos = [[]]
    for alts in alternatives:
        combos = [c + [(i, a)] for c in combos for i, a in enumerate(dict.fromkeys(alts))]
    combos.sort(key=lambda c: (sum(i for i, _ in c), max(i for i, _ in c)))
    return ["".join(a for _, a in c) for c in combos]


def interleave(lists):
    """Round robin over several lists, so that no one family fills a length alone."""
    out, i = [], 0
    while any(i < len(x) for x in lists):
        for x in lists:
            if i < len(x):
                out.append(x[i])
        i += 1
    return out


def leet(word):
    """Letter swaps players use to dodge a filter."""
    subs = [("a", "4"), ("a", "@"), ("e", "3"), ("i", "1"), ("i", "!"), ("o", "0"), ("s", "5"),
            ("s", "$"), ("t", "7"), ("u", "v"), ("ck", "k"), ("ck", "q"), ("ck", "kk"), ("f", "ph"),
            ("u", "uu"), ("i", "y"), ("er", "a"), ("er", "ah")]
    out = []
    for old, new in subs:
        if old in word:
            out.append(word.replace(old, new, 1))
    if 4 <= len(word) <= 6:
        out.append(".".join(word))
        out.append("_".join(word))
        out.append("-".join(word))
    vowels_dropped = word[0] + "".join(c for c in word[1:] if c not in "aeiou")
    if len(vowels_dropped) >= 3 and vowels_dropped != word:
        out.append(vowels_dropped)
    return out


def title(word):
    return word[0].upper() + word[1:]


def build_candidates():
    pools = {k: Candidates() for k in TARGETS}

    def add(text, family, tier):
        cls = classify(text)
        if cls in pools:
            pools[cls].add(text, family, tier)
        else:
            raise SystemExit(f"unclassifiable seed {text!r}")

    # One character.
    for s in seeds.ONE_SYLLABLE:
        add(s, "one", 0)
    add(seeds.ONE_JAMO, "one", 0)
    add(seeds.ONE_IDEOGRAPH, "cjk", 0)

    # Korean: families of two and three syllables, the usual spellings first.
    ko2 = {}
    for name, slots in seeds.FAMILIES_2.items():
        ko2[name] = [w for w in diagonal_product(slots) if w not in seeds.ORDINARY_KO]
    ko3 = {}
    for name, slots in seeds.FAMILIES_3.items():
        ko3[name] = [w for w in diagonal_product(slots) if w not in seeds.ORDINARY_KO_3]
    for name in ko2:
        for w in ko2[name][:3]:
            add(w, name, 0)
    for name in ko3:
        for w in ko3[name][:2]:
            add(w, name, 0)
    for w in seeds.LONG_KO:
        add(w, "long", 0)
    for w in seeds.DIGIT_KO:
        add(w, "digit", 0)
    for fam in seeds.JAMO_FAMILIES:
        for w in diagonal_product(fam):
            if w not in seeds.ORDINARY_JAMO:
                add(w, "jamo", 0)
    for w in interleave([ko2[n][3:] for n in ko2]):
        add(w, next(n for n in ko2 if w in ko2[n]), 1)
    for w in interleave([ko3[n][2:] for n in ko3]):
        add(w, next(n for n in ko3 if w in ko3[n]), 1)

    # Korean: a consonant letter for one of the syllables ("ㅅ발"), dots and marks put between
    # the syllables ("씨.발"), two curses run together ("씨발병신").
    canon2 = [w for n in ko2 for w in ko2[n][:8]]
    jamo_mixed = []
    for w in canon2:
        jamo_mixed.append(hangul.initial(w[0]) + w[1])
        jamo_mixed.append(w[0] + hangul.initial(w[1]))
    for w in jamo_mixed:
        add(w, "jamo_mixed", 2)
    separators = [".", "_", "-", "~", ",", "^", "+", "'", ";", "/"]
    for sep in separators:
        for w in canon2:
            add(w[0] + sep + w[1], "dotted", 2)
    canon3 = [w for n in ko3 for w in ko3[n][:6]] + [w for w in seeds.LONG_KO if len(w) == 3]
    for sep in separators[:5]:
        for w in canon3:
            add(w[0] + sep + w[1:], "dotted3", 2)
            add(w[:2] + sep + w[2], "dotted3", 2)
    for w in seeds.LONG_KO:
        if 3 <= len(w) <= 6:
            add(".".join(w), "dotted_long", 2)
    for w in seeds.LONG_KO:
        if 3 <= len(w) <= 8:
            add("_".join(w), "dotted_long", 3)
    for w in [w for w in seeds.DIGIT_KO if 2 <= len(w) <= 3]:
        add(w[0] + "." + w[1:], "digit_dotted", 3)
    heads = [ko2[n][0] for n in ko2][:16]
    for a in heads:
        for b in heads:
            if a != b:
                add(a + b, "pair", 3)
    for a in heads[:10]:
        add(a + a, "pair", 3)
        for b in canon3[:24]:
            add(a + b, "pair", 3)
            add(b + a, "pair", 3)
    for w in seeds.LONG_KO:
        if w[-1] in "아야들" or not hangul.is_syllable(w[-1]):
            continue
        call = "아" if hangul.decompose(w[-1])[2] else "야"   # the calling ending after a final
        ends = [call, "들", "들아"]
        if "새끼" not in w:
            ends.append("새끼")
        if w[-1] not in "놈년":
            ends.append("같은놈")
        for end in ends:
            add(w + end, "long_end", 3)

    # Korean written with Latin letters as well.
    for w in seeds.MIXED:
        add(w, "mixed", 0)

    # Latin: English insults and their inflections, capitals, leet spellings, phrases.
    for w in seeds.ALL_CAPS:
        add(w, "caps", 0)
    add("rotoRl", "keys", 0)       # the keys of 개새끼
    add("qudtlstoRl", "keys", 0)   # the keys of 병신새끼
    for w in seeds.ACCENTED + seeds.FULLWIDTH:
        add(w, "foreign", 0)
    for w in seeds.PHRASES:
        add(w, "phrase", 0)
    for w in seeds.SHORT_EN:
        add(w, "short", 0)
    bases = list(seeds.EN_BASES)
    for b in bases:
        add(b, b, 0)
    for w in seeds.ROMANISED:
        add(w, "romanised", 0)
    for b in bases:
        add(title(b), b, 1)
    for b, ends in seeds.EN_BASES.items():
        for e in ends.split():
            add(b + e, b, 1)
    for w in seeds.FOREIGN:
        add(w, "foreign", 1)
    for w in seeds.ROMANISED:
        add(title(w), "romanised", 1)
    for b in bases:
        for v in leet(b):
            add(v, b, 2)
    for b, ends in seeds.EN_BASES.items():
        for e in ends.split():
            add(title(b + e), b, 2)
    for w in seeds.FOREIGN:
        add(title(w), "foreign", 2)
    for b in bases:
        for v in leet(b):
            if v[0].isalpha():
                add(title(v), b, 3)
    # The Korean keyboard left in Latin mode: 씨발 typed as "tlqkf".
    korean_for_keys = ([w for n in ko2 for w in ko2[n][:4]] + [w for n in ko3 for w in ko3[n][:4]]
                       + seeds.LONG_KO)
    for w in korean_for_keys:
        k = hangul.keyboard(w)
        if k and len(k) >= 5 and capitals(k) != "inner":
            add(k, "keys", 2)
    short_korean = seeds.ONE_SYLLABLE + [w for n in ko2 for w in ko2[n][:12]]
    for w in short_korean:
        k = hangul.keyboard(w)
        if k and 3 <= len(k) <= 4 and capitals(k) != "inner" and k.lower() not in seeds.ORDINARY_KEYS:
            add(k, "keys", 2)
    for b, ends in seeds.EN_BASES.items():
        for e in ends.split():
            for v in leet(b)[:4]:
                add(v + e, b, 3)

    # Other scripts.
    for w in seeds.CJK:
        add(w, "cjk", 0)
    for w in seeds.CJK_HANGUL:
        add(w, "cjk_hangul", 0)
    for w in seeds.SYMBOLS:
        add(w, "symbols", 0)
    return pools


# ---- Selection --------------------------------------------------------------------------------


def partitions(cls):
    """The attributes of a class whose counts are fixed, with their targets."""
    parts = [("length", bucket, dict(enumerate(TARGETS[cls], start=1)))]
    if cls in DIGITS:
        total = sum(TARGETS[cls])
        parts.append(("digits", has_digit, {True: DIGITS[cls], False: total - DIGITS[cls]}))
    if cls == "hangul":
        parts.append(("jamo", jamo_only, {True: JAMO_ONLY, False: sum(TARGETS[cls]) - JAMO_ONLY}))
        parts.append(("one", lambda t: (length(t) == 1, jamo_only(t)),
                      {(True, False): 30, (True, True): 1, (False, False): 3202 - 31 - JAMO_ONLY + 1,
                       (False, True): JAMO_ONLY - 1}))
    if cls == "latin":
        parts.append(("kind", latin_kind, LATIN_KIND))
        parts.append(("capitals", capitals, LATIN_CAPITALS))
        parts.append(("space", lambda t: " " in t, {True: LATIN_SPACES, False: 970 - LATIN_SPACES}))
    return parts


def select(cls, cands):
    parts = partitions(cls)
    counts = [dict.fromkeys(p[2], 0) for p in parts]
    chosen = []
    # Entries with a scarce attribute value (digits, capitals, a space, an accent ...) are taken
    # first, then the others; each group by tier and generation order.

    def scarce(text):
        return any(targets.get(f(text), 0) <= 80 for name, f, targets in parts if name != "length")

    ordered = sorted(cands.items, key=lambda it: (not scarce(it[2]), it[0], it[1]))
    for tier, index, text, family in ordered:
        keys = [p[1](text) for p in parts]
        if all(k in c and c[k] < p[2][k] for k, c, p in zip(keys, counts, parts)):
            for k, c in zip(keys, counts):
                c[k] += 1
            chosen.append((tier, index, text, family))
    missing = []
    for (name, _, targets), c in zip(parts, counts):
        for k, t in targets.items():
            if c[k] != t:
                missing.append(f"{name}={k}: {c[k]}/{t}")
    if missing:
        raise SystemExit(f"{cls}: cannot meet the profile: " + ", ".join(missing))
    return chosen


# ---- Order ----------------------------------------------------------------------------------


def substrings_index(entries):
    """For every entry, the other entries it contains."""
    where = {t: i for i, t in enumerate(entries)}
    inside = []
    for t in entries:
        found = set()
        for i in range(len(t)):
            for j in range(i + 1, len(t) + 1):
                k = where.get(t[i:j])
                if k is not None and t[i:j] != t:
                    found.add(k)
        inside.append(sorted(found))
    return inside


def order_class(members, inside, keyof, front, lengths):
    """Entries of one class: those of `front` first (longest first), then every other entry
    before each entry it contains, families kept together as far as that allows."""
    member_set = set(members)
    rest = [m for m in members if m not in front]
    rest_set = set(rest)
    containers = {m: 0 for m in rest}
    contained_by = {m: [] for m in rest}
    for b in rest:
        for a in inside[b]:
            if a in rest_set:
                containers[a] += 1
                contained_by[b].append(a)
    heap = [(keyof(m), m) for m in rest if containers[m] == 0]
    heapq.heapify(heap)
    out = sorted((m for m in front if m in member_set), key=lambda m: (-lengths[m], keyof(m)))
    while heap:
        _, b = heapq.heappop(heap)
        out.append(b)
        for a in contained_by[b]:
            containers[a] -= 1
            if containers[a] == 0:
                heapq.heappush(heap, (keyof(a), a))
    assert len(out) == len(members)
    return out


def layout(by_class, inside, keyof, front, lengths):
    sequences = {c: order_class(m, inside, keyof, front, lengths) for c, m in by_class.items()}
    taken = {c: 0 for c in sequences}
    out = []
    for cls, n in RUNS:
        out.extend(sequences[cls][taken[cls]:taken[cls] + n])
        taken[cls] += n
    assert all(taken[c] == len(s) for c, s in sequences.items())
    return out


def containing_earlier(order, inside):
    pos = {m: i for i, m in enumerate(order)}
    return sum(1 for m in order if any(pos[a] < pos[m] for a in inside[m]))


def build():
    pools = build_candidates()
    chosen = {cls: select(cls, pools[cls]) for cls in TARGETS}
    entries, keys, classes = [], [], []
    family_rank = {}
    for cls, items in chosen.items():
        for tier, index, text, family in items:
            family_rank.setdefault(family, len(family_rank))
            entries.append(text)
            keys.append((family_rank[family], tier, index))
            classes.append(cls)
    lengths = [length(t) for t in entries]
    inside = substrings_index(entries)
    by_class = {}
    for i, c in enumerate(classes):
        by_class.setdefault(c, []).append(i)

    def keyof(i):
        return keys[i]

    # Entries put at the front of their class: each later entry that contains one of them counts
    # as "containing an earlier entry". Take them, usual words first, until the count is met.
    front = set()
    current = containing_earlier(layout(by_class, inside, keyof, front, lengths), inside)
    holders = {}
    for b, subs in enumerate(inside):
        for a in subs:
            holders.setdefault(a, []).append(b)
    candidates = interleave([sorted((i for i in holders if classes[i] == c),
                                    key=lambda i: (keys[i][1], lengths[i], keys[i]))
                             for c in ("hangul", "latin", "cjk")])
    for a in candidates:
        if current == CONTAINING_EARLIER:
            break
        trial = front | {a}
        n = containing_earlier(layout(by_class, inside, keyof, trial, lengths), inside)
        if current < n <= CONTAINING_EARLIER:
            front, current = trial, n
    if current != CONTAINING_EARLIER:
        raise SystemExit(f"containing an earlier entry: {current}, wanted {CONTAINING_EARLIER}")
    order = layout(by_class, inside, keyof, front, lengths)
    return [entries[i] for i in order]


# ---- Checks and output ----------------------------------------------------------------------


def profile(entries):
    from collections import Counter
    p = Counter()
    for t in entries:
        cls = classify(t)
        p["class " + cls] += 1
        p[f"length {bucket(t)}"] += 1
        if has_digit(t):
            p["digits"] += 1
        if cls == "hangul" and jamo_only(t):
            p["jamo only"] += 1
        if cls == "latin":
            p["latin " + latin_kind(t)] += 1
            p["capitals " + capitals(t)] += 1
            if " " in t:
                p["spaces"] += 1
        if length(t) == 1:
            p["one " + cls + (" jamo" if jamo_only(t) else "")] += 1
    pos = {t: i for i, t in enumerate(entries)}
    p["containing earlier"] = sum(
        1 for t in entries if any(pos.get(t[i:j], 1 << 30) < pos[t]
                                  for i in range(len(t)) for j in range(i + 1, len(t) + 1)))
    runs, prev = [], None
    for t in entries:
        c = classify(t)
        if c == prev:
            runs[-1][1] += 1
        else:
            runs.append([c, 1])
        prev = c
    p["longest run"] = max(n for _, n in runs)
    p["max length"] = max(length(t) for t in entries)
    return p, runs


def check(entries):
    p, runs = profile(entries)
    expected = {"class hangul": 3202, "class latin": 970, "class mixed": 73, "class cjk": 16,
                "class cjk_hangul": 1, "class symbols": 2, "digits": 146, "jamo only": 62,
                "latin ascii": 950, "latin accented": 18, "latin fullwidth": 2, "capitals first": 172,
                "capitals all": 10, "capitals inner": 2, "spaces": 38, "one hangul": 30,
                "one hangul jamo": 1, "one cjk": 1, "containing earlier": CONTAINING_EARLIER,
                "longest run": 1549, "max length": MAX_LENGTH}
    for i, n in enumerate(PROFILE_LENGTHS, start=1):
        expected[f"length {i}"] = n
    wrong = [f"{k}: {p[k]} (want {v})" for k, v in expected.items() if p[k] != v]
    if len(entries) != TOTAL or len(set(entries)) != TOTAL:
        wrong.append(f"{len(entries)} entries, {len(set(entries))} different")
    ordinary = seeds.ORDINARY_KO_TEXT + "\n" + seeds.ORDINARY_EN
    wrong += [f"flags ordinary text: {t!r}" for t in entries if t in ordinary]
    if wrong:
        raise SystemExit("profile not met:\n  " + "\n  ".join(wrong))
    return p, runs


def cpp_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_cpp(entries, out):
    out.write("// Generated by tools/wordlist/gen_curse_words.py from tools/wordlist/seeds.py. Do not edit:\n"
              "// change the seeds and run the generator again.\n"
              "// The built-in word list of the chat and nickname filter, in testing order.\n\n"
              "#include <string_view>\n\n"
              "#include \"util/GachaFunction.h\"\n\n"
              "namespace brisora {\n\nnamespace {\n\n"
              "constexpr std::string_view kCurseWords[] = {\n")
    line = "   "
    width = 3
    for t in entries:
        lit = " " + cpp_literal(t) + ","
        w = len(lit) + sum(1 for c in t if ord(c) > 0x1100)  # wide characters take two columns
        if width + w > 100:
            out.write(line + "\n")
            line, width = "   ", 3
        line += lit
        width += w
    out.write(line + "\n};\n\n}  // namespace\n\n"
              "constinit const std::span<const std::string_view> GachaFunction::filterNickName{kCurseWords};\n\n"
              "}  // namespace brisora\n")


def main(argv):
    entries = build()
    p, runs = check(entries)
    if "--stats" in argv:
        for k in sorted(p):
            print(f"{k}: {p[k]}", file=sys.stderr)
        print("runs: " + " ".join(f"{c}:{n}" for c, n in runs), file=sys.stderr)
        return
    if "--check" in argv:
        words = []
        for path in argv[argv.index("--check") + 1:]:
            with open(path, encoding="utf-8") as f:
                words += [w.strip() for w in f if w.strip()]
        for t in entries:
            hits = [w for w in words if t in w and w != t]
            if hits:
                print(f"{t}\t{len(hits)}\t{' '.join(hits[:6])}")
        return
    write_cpp(entries, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1:])
