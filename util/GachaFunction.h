#pragma once
// Static helpers shared by the whole game. The class has no instances; its static fields are
// fixed before first use and never change (apart from the filter's shared result record).
//
// Members are grouped by topic; each group keeps its declarations together here and its
// definitions in GachaFunction.cpp (the word list itself lives in CurseWordList.cpp).

#include <span>
#include <string>
#include <string_view>

#include "util/ResultCurse.h"

namespace brisora {

class GachaFunction {
 public:
  GachaFunction() = delete;

  // ---- Word filter -------------------------------------------------------------------------
  // Chat lines, nicknames, avatar names, profile texts, room hashtags and quiz/vote texts pass
  // through these checks before they leave the device.

  // Tests `text` against every entry of filterNickName in list order and gives the shared
  // result record: `have` when any entry occurs, `resultStr` the text with every non-overlapping
  // occurrence of each entry (left to right, on the text as masked by the entries before it)
  // replaced by "**". Matching is exact and case-sensitive, code unit by code unit (for valid
  // UTF-8 the same as byte by byte); invalid UTF-8 sequences are kept as they are and never
  // match. The record stays valid only until the next check.
  static ResultCurse& CheckContainsCurse(const std::string& text);

  // True when `text` holds one of the 27 refused ASCII punctuation characters (every printable
  // ASCII punctuation or symbol except , . _ [ ]). Letters, digits, space, control characters and
  // everything outside ASCII pass.
  static bool CheckingSpecialText(std::string_view text);

  // True when any UTF-16 code unit of `text` is of general category Lo (Hangul, CJK ideographs,
  // kana, Thai, Arabic, Hebrew, ...). Latin letters, digits and surrogate halves are not.
  static bool isContainHangul(std::string_view text);

  // The built-in word list in its testing order (4,264 entries, UTF-8). Compiled in, never
  // changed at run time.
  static const std::span<const std::string_view> filterNickName;

  // The characters CheckingSpecialText refuses.
  static constexpr std::string_view kRefusedSpecialCharacters = "~!@#$%^&*()=+|\\/:;?\"<>'{}`-";

 private:
  static ResultCurse resultCurse;  // the one record every CheckContainsCurse refills
};

}  // namespace brisora
