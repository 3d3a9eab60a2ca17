#pragma once
// Text rules of the original engine language, whose strings are UTF-16, over our UTF-8
// std::string: lengths, indexes and substrings count UTF-16 code units (an emoji outside the
// Basic Multilingual Plane is 2), comparisons are ordinal, Trim() strips the engine's white-space
// set. Invalid UTF-8 never crashes: each bad sequence reads as U+FFFD. A substring that would cut
// a surrogate pair in half gives U+FFFD for the lone half.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::data {

namespace detail {
struct Utf16Range {
  char16_t first, last;
};
}  // namespace detail

class Utf16 {
 public:
  // Conversions. Invalid UTF-8 and lone surrogates become U+FFFD.
  static std::u16string ToUtf16(std::string_view utf8);
  static std::string FromUtf16(std::u16string_view utf16);
  static std::string FromCodePoint(char32_t cp);
  // Appends `cp` as UTF-8, as it is (the caller keeps it a valid code point).
  static void AppendUtf8(std::string& out, char32_t cp);
  // `utf8` with every invalid sequence replaced by U+FFFD (unchanged when already valid).
  static std::string Sanitize(std::string_view utf8);
  static bool IsValidUtf8(std::string_view utf8);

  // Length in UTF-16 code units.
  static int Length(std::string_view s);
  // The code unit at `index`; 0 when out of range.
  static char16_t CodeUnitAt(std::string_view s, int index);
  // Like the engine's Substring(start[, length]), clamped to the text instead of throwing.
  static std::string Substring(std::string_view s, int start);
  static std::string Substring(std::string_view s, int start, int length);

  static bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
  static bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
  static bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }
  // The engine's Char.IsWhiteSpace (the set Trim() removes).
  static bool IsWhiteSpace(char16_t u);
  // Unicode general category Lo (letter, other: Hangul, CJK, kana, ...) of one code unit;
  // surrogates are not Lo.
  static bool IsLetterOther(char16_t u);

  static std::string Trim(std::string_view s);
  static std::string TrimStart(std::string_view s);
  static std::string TrimEnd(std::string_view s);

  // Ordinal (code unit by code unit) search and replace.
  static bool Contains(std::string_view s, std::string_view sub);
  static bool StartsWith(std::string_view s, std::string_view prefix);
  static bool EndsWith(std::string_view s, std::string_view suffix);
  // UTF-16 index of the first `sub` at or after UTF-16 index `start`; -1 when absent.
  // An empty `sub` is found at `start` (clamped to the length).
  static int IndexOf(std::string_view s, std::string_view sub, int start = 0);
  static int IndexOf(std::string_view s, char16_t unit, int start = 0);
  // Every non-overlapping `from` replaced by `to`, left to right; an empty `from` changes nothing.
  static std::string Replace(std::string_view s, std::string_view from, std::string_view to);
};

}  // namespace platform::data
