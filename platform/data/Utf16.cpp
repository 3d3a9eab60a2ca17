/*
 * Converts between UTF-8 bytes and UTF-16 code units, and answers index, trim and search questions
 * in UTF-16 terms about UTF-8 text. Multi-byte input is read through Decode, which always
 * advances, so the loops over it end on any input; UTF-8 is written through AppendUtf8. Positions
 * are found by walking or converting the text, so indexed calls take time linear in its length.
 * Searches that return no index stay on bytes, once both sides are valid.
 */
#include "platform/data/Utf16.h"

#include <algorithm>

namespace platform::data {

namespace detail {
// The ranges must be sorted and must not overlap, since IsLetterOther binary-searches them.
extern const Utf16Range kLetterOtherRanges[];
extern const int kLetterOtherRangeCount;
}  // namespace detail

namespace {

// Decode returns this for bad input and for a real U+FFFD alike; the lead byte and the number of
// bytes consumed tell them apart.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i], advancing i. Bad input gives U+FFFD and advances past the
// maximal subpart of an ill-formed sequence (the Unicode-recommended practice), at least 1 byte.
char32_t Decode(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int need;
  char32_t cp;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;       // no overlongs
    else if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;       // no overlongs
    else if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    ++i;
    return kReplacement;
  }
  // Each further byte adds six bits: for F0 9F 98 80, cp goes 0, 1F, 7D8, 1F600.
  size_t j = i + 1;
  for (int k = 0; k < need; ++k, ++j) {
    if (j >= s.size()) {
      i = j;
      return kReplacement;
    }
    const auto b = static_cast<unsigned char>(s[j]);
    // Only the second byte has a narrowed range: ED A0 80, an encoded surrogate, fails at A0 and
    // reads as three U+FFFD.
    const unsigned char l = k == 0 ? lo : 0x80, h = k == 0 ? hi : 0xBF;
    if (b < l || b > h) {
      // The offending byte is not consumed, as it may start the next character: E2 82 41 gives
      // U+FFFD and then 'A'.
      i = j;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i = j;
  return cp;
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

std::u16string Utf16::ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: no sequence yields more units than it has bytes.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = Decode(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves F600: its top ten bits, 3D, give D83D and its low ten, 200, give DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16::FromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    if (IsHighSurrogate(u) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      // The low half went with the high one; without this step it would be read again as a lone
      // surrogate.
      ++i;
    } else if (IsSurrogate(u)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

// U+20AC takes the three-byte branch: its parts 2, 02 and 2C become E2 82 AC.
void Utf16::AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf16::FromCodePoint(char32_t cp) {
  std::string out;
  AppendUtf8(out, (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ? kReplacement : cp);
  return out;
}

bool Utf16::IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const size_t at = i;
    // A broken sequence led by EF ends after two bytes at most, so three bytes mean the real
    // character.
    if (Decode(s, i) == kReplacement) {
      // A genuine U+FFFD is EF BF BD.
      if (!(i - at == 3 && static_cast<unsigned char>(s[at]) == 0xEF)) return false;
    }
  }
  return true;
}

std::string Utf16::Sanitize(std::string_view s) {
  if (IsValidUtf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  for (size_t i = 0; i < s.size();) AppendUtf8(out, Decode(s, i));
  return out;
}

int Utf16::Length(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size();) n += Decode(s, i) >= 0x10000 ? 2 : 1;
  return n;
}

// For "a" followed by U+1F600, index 1 gives D83D, 2 gives DE00 and 3 gives 0.
char16_t Utf16::CodeUnitAt(std::string_view s, int index) {
  if (index < 0) return 0;
  int n = 0;
  for (size_t i = 0; i < s.size();) {
    char32_t cp = Decode(s, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      if (n == index) return static_cast<char16_t>(0xD800 + (cp >> 10));
      if (n + 1 == index) return static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
      n += 2;
    } else {
      if (n == index) return static_cast<char16_t>(cp);
      n += 1;
    }
  }
  return 0;
}

std::string Utf16::Substring(std::string_view s, int start) {
  return Substring(s, start, 0x7FFFFFFF);
}

std::string Utf16::Substring(std::string_view s, int start, int length) {
  // In ASCII text a byte is a code unit, so the conversion can be skipped.
  if (IsAscii(s)) {
    const int size = static_cast<int>(s.size());
    // Start is clamped first, because length is limited to what is left after it. A negative start
    // moves to 0 without shortening length: ("abc", -1, 2) gives "ab".
    start = Clamp(start, 0, size);
    length = Clamp(length, 0, size - start);
    return std::string(s.substr(static_cast<size_t>(start), static_cast<size_t>(length)));
  }
  const std::u16string u = ToUtf16(s);
  const int size = static_cast<int>(u.size());
  start = Clamp(start, 0, size);
  length = Clamp(length, 0, size - start);
  return FromUtf16(std::u16string_view(u).substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

bool Utf16::IsWhiteSpace(char16_t u) {
  if (u <= 0xFF) return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0;
  return u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 ||
         u == 0x202F || u == 0x205F || u == 0x3000;
}

bool Utf16::IsLetterOther(char16_t u) {
  const detail::Utf16Range* begin = detail::kLetterOtherRanges;
  const detail::Utf16Range* end = begin + detail::kLetterOtherRangeCount;
  // The first range whose last unit is >= u.
  const detail::Utf16Range* it =
      std::lower_bound(begin, end, u, [](const detail::Utf16Range& r, char16_t v) { return r.last < v; });
  // The range found ends at or after u but may also begin after it, when u lies in a gap.
  return it != end && it->first <= u;
}

namespace {

// Byte offsets [b, e) of `s` without leading / trailing white space (U+FFFD stays).
void TrimBounds(std::string_view s, bool front, bool back, size_t& b, size_t& e) {
  b = 0;
  e = s.size();
  if (front) {
    while (b < e) {
      size_t i = b;
      const char32_t cp = Decode(s, i);
      // The size test comes first because the cast would turn U+12000 into U+2000, a space.
      if (cp > 0xFFFF || !Utf16::IsWhiteSpace(static_cast<char16_t>(cp))) break;
      b = i;
    }
  }
  if (back) {
    while (e > b) {
      size_t start = e - 1;  // step back to the lead byte of the last sequence
      while (start > b && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && e - start < 4) --start;
      size_t i = start;
      const char32_t cp = Decode(s, i);
      if (i != e) break;  // not one whole sequence: not white space
      if (cp > 0xFFFF || !Utf16::IsWhiteSpace(static_cast<char16_t>(cp))) break;
      e = start;
    }
  }
}

std::string Trimmed(std::string_view s, bool front, bool back) {
  // TrimBounds only moves the ends, so broken bytes in the middle are replaced here.
  const std::string clean = Utf16::Sanitize(s);
  size_t b, e;
  TrimBounds(clean, front, back, b, e);
  return clean.substr(b, e - b);
}

}  // namespace

std::string Utf16::Trim(std::string_view s) { return Trimmed(s, true, true); }
std::string Utf16::TrimStart(std::string_view s) { return Trimmed(s, true, false); }
std::string Utf16::TrimEnd(std::string_view s) { return Trimmed(s, false, true); }

// On valid UTF-8, ordinal matching of code units is byte matching (UTF-8 is self-synchronising),
// so the searches run on bytes once both sides are valid.
bool Utf16::Contains(std::string_view s, std::string_view sub) {
  if (IsValidUtf8(s) && IsValidUtf8(sub)) return s.find(sub) != std::string_view::npos;
  // Sanitised so that a lone 80 byte in sub cannot match inside a valid character; it matches
  // U+FFFD instead.
  return Sanitize(s).find(Sanitize(sub)) != std::string::npos;
}

bool Utf16::StartsWith(std::string_view s, std::string_view prefix) {
  const std::string a = Sanitize(s), b = Sanitize(prefix);
  return a.compare(0, b.size(), b) == 0 && a.size() >= b.size();
}

bool Utf16::EndsWith(std::string_view s, std::string_view suffix) {
  const std::string a = Sanitize(s), b = Sanitize(suffix);
  // The size test must come first: with a longer suffix the subtraction would wrap and compare
  // would throw.
  return a.size() >= b.size() && a.compare(a.size() - b.size(), b.size(), b) == 0;
}

int Utf16::IndexOf(std::string_view s, std::string_view sub, int start) {
  // Both sides are converted so that the result counts code units: an "a" after U+1F600 is found
  // at 2, not at byte 4.
  const std::u16string hay = ToUtf16(s), needle = ToUtf16(sub);
  const int size = static_cast<int>(hay.size());
  if (start < 0) start = 0;
  if (start > size) return needle.empty() ? size : -1;
  const size_t at = hay.find(needle, static_cast<size_t>(start));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int Utf16::IndexOf(std::string_view s, char16_t unit, int start) {
  const std::u16string hay = ToUtf16(s);
  if (start < 0) start = 0;
  if (start >= static_cast<int>(hay.size())) return -1;
  // The unit may be half of a surrogate pair, so the index can lie inside a character.
  const size_t at = hay.find(unit, static_cast<size_t>(start));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

std::string Utf16::Replace(std::string_view s, std::string_view from, std::string_view to) {
  std::string src = Sanitize(s);
  // An empty text would match at pos for ever. The result is sanitised even so.
  if (from.empty()) return src;
  const std::string f = Sanitize(from), t = Sanitize(to);
  std::string out;
  out.reserve(src.size());
  size_t pos = 0;
  for (;;) {
    const size_t at = src.find(f, pos);
    if (at == std::string::npos) break;
    out.append(src, pos, at - pos);
    out += t;
    // The search resumes after the match in src, so inserted text is not searched: "aaa" with "aa"
    // replaced by "b" gives "ba".
    pos = at + f.size();
  }
  out.append(src, pos, std::string::npos);
  return out;
}

}  // namespace platform::data
