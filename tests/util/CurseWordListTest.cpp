// The built-in word list keeps its intended make-up: size, lengths, scripts, letter case and
// order. Scripts are told by the letters an entry holds (digits, spaces and marks do not count):
// Latin letters are ASCII, Latin-1 and Latin Extended-A letters and the full-width forms; an
// "accented" entry holds a Latin-1 or Extended-A letter; symbols-only entries hold neither
// letters nor digits.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/data/Utf16.h"
#include "util/GachaFunction.h"

namespace brisora {
namespace {

using platform::data::Utf16;

// These tests look at one UTF-16 unit at a time, so a character stored as a surrogate pair belongs
// to none of the groups.
bool IsSyllable(char16_t u) { return u >= 0xAC00 && u <= 0xD7A3; }
bool IsJamo(char16_t u) { return (u >= 0x3131 && u <= 0x318E) || (u >= 0x1100 && u <= 0x11FF); }
bool IsHangul(char16_t u) { return IsSyllable(u) || IsJamo(u); }
bool IsCjk(char16_t u) {
  return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) ||
         (u >= 0xF900 && u <= 0xFAFF);
}
// The two exceptions are the multiplication and division signs, which sit among the Latin-1
// letters.
bool IsAccented(char16_t u) { return u >= 0xC0 && u <= 0x17F && u != 0xD7 && u != 0xF7; }
bool IsFullWidthLatin(char16_t u) {
  return (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A);
}
bool IsAsciiLetter(char16_t u) { return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'); }
bool IsLatin(char16_t u) { return IsAsciiLetter(u) || IsAccented(u) || IsFullWidthLatin(u); }
// The Latin-1 range ends at 0xDE because 0xDF, the sharp s, is a small letter.
bool IsUpper(char16_t u) {
  return (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7) ||
         (u >= 0xFF21 && u <= 0xFF3A);
}
bool IsDigit(char16_t u) { return u >= '0' && u <= '9'; }

template <class F>
bool Any(const std::u16string& s, F f) {
  return std::any_of(s.begin(), s.end(), f);
}
// True for an empty string, so callers have to rule that case out where it matters.
template <class F>
bool All(const std::u16string& s, F f) {
  return std::all_of(s.begin(), s.end(), f);
}

// Ideographs are tested first, then Hangul, then Latin. A "?" stands for a mixture of ideographs
// and Latin, or for an entry of digits or spaces without letters; it is not among the expected
// keys, so one such entry makes the profile test fail.
std::string ScriptOf(const std::u16string& s) {
  const bool h = Any(s, IsHangul), l = Any(s, IsLatin), c = Any(s, IsCjk);
  if (c) return l ? "?" : (h ? "cjk+hangul" : "cjk");
  if (h) return l ? "hangul+latin" : "hangul";
  if (l) return "latin";
  return Any(s, IsDigit) || Any(s, [](char16_t u) { return u == u' '; }) ? "?" : "symbols";
}

// Compares letters alone, so digits and marks do not spoil "all". "ABC" gives "all", "Abc" gives
// "first" and "aBc" gives "inner". The last choice looks at the entry's first character, not its
// first letter, so "1Abc" is "inner" too.
std::string CapitalsOf(const std::u16string& s) {
  std::u16string letters;
  std::copy_if(s.begin(), s.end(), std::back_inserter(letters), IsLatin);
  if (!Any(letters, IsUpper)) return "none";
  if (All(letters, IsUpper)) return "all";
  return IsUpper(s[0]) ? "first" : "inner";
}

TEST(CurseWordList, WellFormed) {
  const auto& list = GachaFunction::filterNickName;
  ASSERT_EQ(list.size(), 4264u);
  // Holds views into the list's own strings, which outlive the set.
  std::unordered_set<std::string_view> seen;
  for (std::string_view w : list) {
    SCOPED_TRACE(std::string(w));
    EXPECT_TRUE(seen.insert(w).second) << "duplicate";
    EXPECT_TRUE(Utf16::IsValidUtf8(w));
    // Asserted, because front and back below are undefined on an empty view.
    ASSERT_FALSE(w.empty());
    EXPECT_NE(w.front(), ' ');
    EXPECT_NE(w.back(), ' ');
    EXPECT_EQ(w.find('*'), std::string_view::npos);
    // Single spaces inside an entry are allowed; two in a row are not.
    EXPECT_EQ(w.find("  "), std::string_view::npos);
  }
}

TEST(CurseWordList, Profile) {
  // Several independent tallies share this map, so one entry can raise several keys: its script,
  // its digits, its spaces, its letter case.
  std::map<std::string, int> n;
  std::map<int, int> lengths;
  int max_length = 0;
  for (std::string_view w : GachaFunction::filterNickName) {
    const std::u16string s = Utf16::ToUtf16(w);
    const int len = static_cast<int>(s.size());
    max_length = std::max(max_length, len);
    // Everything of seven units or more goes into bucket 7, so a length of 17 is counted there.
    ++lengths[std::min(len, 7)];
    const std::string script = ScriptOf(s);
    ++n[script];
    if (Any(s, IsDigit)) ++n["digits"];
    if (Any(s, [](char16_t u) { return u == u' '; })) ++n[script + " spaces"];
    // Each unit must be a jamo, so a digit or a space disqualifies the entry.
    if (script == "hangul" && All(s, IsJamo)) ++n["jamo only"];
    if (script == "latin") {
      // One accented letter is enough for "accented", even beside full-width letters.
      ++n[All(s, [](char16_t u) { return u < 0x80; }) ? "ascii"
          : Any(s, IsAccented)                        ? "accented"
                                                      : "full-width"];
      ++n["capitals " + CapitalsOf(s)];
    }
    if (len == 1)
      ++n[std::string("one ") + (IsSyllable(s[0]) ? "syllable" : IsJamo(s[0]) ? "jamo" : script)];
  }
  // Whole maps are compared, so an unexpected key fails as a wrong count does. The buckets add up
  // to the list's 4264 entries, as do the script counts; the three Latin kinds and the four
  // capital groups each add up to 970. When the list changes, these sums show whether the new
  // numbers agree.
  EXPECT_EQ(lengths, (std::map<int, int>{
                         {1, 32}, {2, 1441}, {3, 1444}, {4, 489}, {5, 243}, {6, 273}, {7, 342}}));
  EXPECT_EQ(max_length, 17);
  EXPECT_EQ(n, (std::map<std::string, int>{{"hangul", 3202},
                                           {"jamo only", 62},
                                           {"latin", 970},
                                           {"ascii", 950},
                                           {"accented", 18},
                                           {"full-width", 2},
                                           {"hangul+latin", 73},
                                           {"cjk", 16},
                                           {"cjk+hangul", 1},
                                           {"symbols", 2},
                                           {"digits", 146},
                                           {"latin spaces", 38},
                                           {"capitals none", 786},
                                           {"capitals first", 172},
                                           {"capitals all", 10},
                                           {"capitals inner", 2},
                                           {"one syllable", 30},
                                           {"one jamo", 1},
                                           {"one cjk", 1}}));
}

TEST(CurseWordList, Order) {
  const auto& list = GachaFunction::filterNickName;
  // Runs of one script: Hangul and Latin alternate, the longest is 1,549 Hangul entries.
  std::map<std::string, int> runs;
  // A run is a stretch of neighbours with the same script. Previous starts empty, which no script
  // name is, so the first entry opens a run. Hangul, Hangul, Latin gives run lengths 1, 2, 1 and
  // one run of each script.
  int longest = 0;
  std::string longest_script, previous;
  int run = 0;
  for (std::string_view w : list) {
    const std::string script = ScriptOf(Utf16::ToUtf16(w));
    run = script == previous ? run + 1 : 1;
    if (run == 1) ++runs[script];
    // A strict comparison keeps the earlier of two equally long runs.
    if (run > longest) longest = run, longest_script = script;
    previous = script;
  }
  EXPECT_EQ(longest, 1549);
  EXPECT_EQ(longest_script, "hangul");
  EXPECT_GE(runs["hangul"], 3);
  EXPECT_GE(runs["latin"], 3);

  // Entries that contain an earlier entry (and so never match themselves).
  int containing_earlier = 0;
  // Each entry is compared with those before it and counted once, as the inner loop stops at its
  // first hit. With "ab" earlier, a later "cabd" counts. Sizes are in bytes and must differ, so
  // equal strings would not count. Moving entries changes the result even when the words stay the
  // same.
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (list[j].size() < list[i].size() && list[i].find(list[j]) != std::string_view::npos) {
        ++containing_earlier;
        break;
      }
    }
  }
  EXPECT_EQ(containing_earlier, 497);
}

}  // namespace
}  // namespace brisora
