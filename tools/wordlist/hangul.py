"""Hangul helpers for the word-list generator: syllable composition and decomposition, and the
keys of the standard two-set Korean keyboard (what a Korean word looks like when it is typed
with the keyboard left in Latin mode)."""

CHO = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
JUNG = "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"
JONG = ["", "ㄱ", "ㄲ", "ㄳ", "ㄴ", "ㄵ", "ㄶ", "ㄷ", "ㄹ", "ㄺ", "ㄻ", "ㄼ", "ㄽ", "ㄾ", "ㄿ", "ㅀ",
        "ㅁ", "ㅂ", "ㅄ", "ㅅ", "ㅆ", "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"]

SYLLABLE_FIRST, SYLLABLE_LAST = 0xAC00, 0xD7A3
JAMO_FIRST, JAMO_LAST = 0x3131, 0x318E  # compatibility jamo


def is_syllable(ch):
    return SYLLABLE_FIRST <= ord(ch) <= SYLLABLE_LAST


def is_jamo(ch):
    return JAMO_FIRST <= ord(ch) <= JAMO_LAST or 0x1100 <= ord(ch) <= 0x11FF


def compose(cho, jung, jong=""):
    return chr(SYLLABLE_FIRST + (CHO.index(cho) * 21 + JUNG.index(jung)) * 28 + JONG.index(jong))


def decompose(syllable):
    n = ord(syllable) - SYLLABLE_FIRST
    return CHO[n // 588], JUNG[(n % 588) // 28], JONG[n % 28]


def initial(syllable):
    """The initial consonant of a syllable as a compatibility jamo; other text is unchanged."""
    return decompose(syllable)[0] if is_syllable(syllable) else syllable


KEYS = {
    "ㅂ": "q", "ㅈ": "w", "ㄷ": "e", "ㄱ": "r", "ㅅ": "t", "ㅛ": "y", "ㅕ": "u", "ㅑ": "i", "ㅐ": "o",
    "ㅔ": "p", "ㅁ": "a", "ㄴ": "s", "ㅇ": "d", "ㄹ": "f", "ㅎ": "g", "ㅗ": "h", "ㅓ": "j", "ㅏ": "k",
    "ㅣ": "l", "ㅋ": "z", "ㅌ": "x", "ㅊ": "c", "ㅍ": "v", "ㅠ": "b", "ㅜ": "n", "ㅡ": "m",
    "ㅃ": "Q", "ㅉ": "W", "ㄸ": "E", "ㄲ": "R", "ㅆ": "T", "ㅒ": "O", "ㅖ": "P",
    "ㅘ": "hk", "ㅙ": "ho", "ㅚ": "hl", "ㅝ": "nj", "ㅞ": "np", "ㅟ": "nl", "ㅢ": "ml",
    "ㄳ": "rt", "ㄵ": "sw", "ㄶ": "sg", "ㄺ": "fr", "ㄻ": "fa", "ㄼ": "fq", "ㄽ": "ft", "ㄾ": "fx",
    "ㄿ": "fv", "ㅀ": "fg", "ㅄ": "qt",
}


def keyboard(text):
    """The Latin keys typed for `text` on the two-set layout; None when a character has none."""
    out = []
    for ch in text:
        if is_syllable(ch):
            for jamo in decompose(ch):
                if jamo:
                    out.append(KEYS[jamo])
        elif ch in KEYS:
            out.append(KEYS[ch])
        else:
            return None
    return "".join(out)
