/*
 * Checks functions that take UTF-8 strings but count, index and cut them in UTF-16 code units, so
 * a character beyond U+FFFF takes two positions. The same three byte strings feed most of the
 * tests: an emoji that needs a surrogate pair, a joined sequence, and U+FFFD, which stands in for
 * whatever cannot be encoded. The tests go from measuring and slicing to malformed bytes,
 * trimming, searching and letter classification. They share constants only, so they can run in any
 * order.
 */
#include "platform/data/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::data {
namespace {

const std::string kGrin = "\xF0\x9F\x98\x80";      // U+1F600, a surrogate pair in UTF-16
// Five units: two for each emoji and one for the joiner U+200D between them.
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";  // man ZWJ woman
const std::string kFffd = "\xEF\xBF\xBD";

TEST(Utf16, LengthCountsCodeUnits) {
  struct Case {
    std::string text;
    int length;
  };
  // Neither bytes nor visible characters are counted: the euro sign is three bytes but one unit,
  // and the joined pair shows as one picture but counts 5.
  for (const Case& c : std::vector<Case>{{"", 0},
                                         {"abc", 3},
                                         {"한국어", 3},
                                         {"é", 1},
                                         {kGrin, 2},
                                         {"a" + kGrin + "b", 4},
                                         {kFamily, 5},
                                         {"\xE2\x82\xAC", 1},         // €
                                         {"\xF4\x8F\xBF\xBF", 2}}) {  // U+10FFFF
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf16::Length(c.text), c.length);
  }
}

TEST(Utf16, CodeUnitsAndSurrogates) {
  const std::string s = "a" + kGrin + "한";
  EXPECT_EQ(Utf16::CodeUnitAt(s, 0), u'a');
  // U+1F600 minus 0x10000 is 0xF600. Its upper ten bits, 0x3D, are added to 0xD800 and its lower
  // ten, 0x200, to 0xDC00.
  EXPECT_EQ(Utf16::CodeUnitAt(s, 1), char16_t(0xD83D));
  EXPECT_EQ(Utf16::CodeUnitAt(s, 2), char16_t(0xDE00));
  EXPECT_EQ(Utf16::CodeUnitAt(s, 3), u'한');
  // The text has 4 units, so index 4 is the first one past the end. It reads as 0, as does a
  // negative index.
  EXPECT_EQ(Utf16::CodeUnitAt(s, 4), 0);
  EXPECT_EQ(Utf16::CodeUnitAt(s, -1), 0);
  EXPECT_TRUE(Utf16::IsHighSurrogate(Utf16::CodeUnitAt(s, 1)));
  EXPECT_TRUE(Utf16::IsLowSurrogate(Utf16::CodeUnitAt(s, 2)));
  // Both ends of the surrogate range D800 to DFFF are tested, then the first value after it; DC00
  // is where the low half begins.
  EXPECT_TRUE(Utf16::IsSurrogate(0xD800));
  EXPECT_TRUE(Utf16::IsSurrogate(0xDFFF));
  EXPECT_FALSE(Utf16::IsSurrogate(0xE000));
  EXPECT_FALSE(Utf16::IsHighSurrogate(0xDC00));
  EXPECT_EQ(Utf16::ToUtf16(s), (std::u16string{u'a', 0xD83D, 0xDE00, u'한'}));
  EXPECT_EQ(Utf16::FromUtf16(Utf16::ToUtf16(s)), s);
}

TEST(Utf16, Substring) {
  const std::string s = "ab" + kGrin + "cd";
  EXPECT_EQ(Utf16::Substring(s, 0, 2), "ab");
  EXPECT_EQ(Utf16::Substring(s, 2, 2), kGrin);
  EXPECT_EQ(Utf16::Substring(s, 4), "cd");
  // Unit 2 is the high half of the emoji. Alone it has no valid UTF-8 form, so it becomes U+FFFD;
  // the next check starts on the low half and then takes the "c" at unit 4.
  EXPECT_EQ(Utf16::Substring(s, 2, 1), kFffd) << "half a pair is U+FFFD";
  EXPECT_EQ(Utf16::Substring(s, 3, 2), kFffd + "c");
  EXPECT_EQ(Utf16::Substring("hello", 1, 3), "ell");
  EXPECT_EQ(Utf16::Substring("hello", 3, 100), "lo") << "clamped, no throw";
  EXPECT_EQ(Utf16::Substring("hello", 9), "");
  // A negative start moves to 0 but the length stays 2, so the result is "he" and not an empty
  // string.
  EXPECT_EQ(Utf16::Substring("hello", -2, 2), "he");
  EXPECT_EQ(Utf16::Substring("한국어입니다", 0, 3), "한국어");
  // The nickname default: the first 8 units of a GUID text.
  EXPECT_EQ(Utf16::Substring("0f8fad5b-d9cb-469f-a165-70867728950e", 0, 8), "0f8fad5b");
}

TEST(Utf16, InvalidUtf8NeverCrashes) {
  // In order: a byte that never occurs in UTF-8, two overlong forms, an encoded surrogate, a value
  // above U+10FFFF, a truncated emoji, a stray continuation byte and a lone lead byte. The literal
  // "a\x80" "b" is split because a hex escape would otherwise take the b as another digit.
  const std::vector<std::string> bad = {"\xFF", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80",  // surrogate
                                        "\xF4\x90\x80\x80", "\xF0\x9F\x98", "a\x80" "b", "\xC3"};
  for (const std::string& b : bad) {
    SCOPED_TRACE(testing::PrintToString(b));
    EXPECT_FALSE(Utf16::IsValidUtf8(b));
    const std::string clean = Utf16::Sanitize(b);
    EXPECT_TRUE(Utf16::IsValidUtf8(clean));
    EXPECT_NE(clean.find(kFffd), std::string::npos);
    // The results are dropped on purpose: with malformed input these calls only have to return.
    Utf16::Length(b);
    Utf16::Substring(b, 0, 3);
    Utf16::Trim(b);
    Utf16::Replace(b, "a", "b");
    Utf16::IndexOf(b, "b");
    Utf16::CodeUnitAt(b, 1);
  }
  EXPECT_EQ(Utf16::Sanitize("a\xF0\x9F\x98" "b"), "a" + kFffd + "b") << "a cut sequence is one U+FFFD";
  // C0 can never start a sequence, which leaves 80 as a stray byte, so each gets its own U+FFFD.
  // The truncated emoji above gives one for its three bytes.
  EXPECT_EQ(Utf16::Sanitize("\xC0\x80"), kFffd + kFffd);
  EXPECT_EQ(Utf16::Length("a\xFF" "b"), 3);
  EXPECT_TRUE(Utf16::IsValidUtf8(kFffd + kGrin + "x"));
  // An unpaired low half and a high half at the end of the text are each replaced, and the "a"
  // between them survives.
  EXPECT_EQ(Utf16::FromUtf16(std::u16string{0xDC00, u'a', 0xD800}), kFffd + "a" + kFffd);
  EXPECT_EQ(Utf16::FromCodePoint(0x110000), kFffd);
  EXPECT_EQ(Utf16::FromCodePoint(0x1F600), kGrin);
}

TEST(Utf16, TrimUsesTheEngineWhiteSpace) {
  EXPECT_EQ(Utf16::Trim("  a b \t\r\n"), "a b");
  EXPECT_EQ(Utf16::Trim("\xE3\x80\x80" "x" "\xC2\xA0"), "x") << "ideographic space, no-break space";
  EXPECT_EQ(Utf16::Trim("\xE2\x80\x83" "x" "\xE2\x80\xA8" "\xC2\x85"), "x") << "em space, line separator, NEL";
  EXPECT_EQ(Utf16::Trim("\xE2\x80\x8B" "x"), "\xE2\x80\x8B" "x") << "zero-width space is not white space";
  EXPECT_EQ(Utf16::Trim("\xEF\xBB\xBF" "x"), "\xEF\xBB\xBF" "x") << "nor is the BOM";
  EXPECT_EQ(Utf16::TrimStart("  x  "), "x  ");
  EXPECT_EQ(Utf16::TrimEnd("  x  "), "  x");
  EXPECT_EQ(Utf16::Trim("   "), "");
  EXPECT_EQ(Utf16::Trim(""), "");
  EXPECT_EQ(Utf16::Trim(" " + kGrin + " "), kGrin);
  // Includes both ends of the runs 09 to 0D and 2000 to 200A; the next loop tests their neighbours
  // 08, 0E and 200B.
  for (char16_t u : {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x200A, 0x2028, 0x2029,
                     0x202F, 0x205F, 0x3000})
    EXPECT_TRUE(Utf16::IsWhiteSpace(u)) << int(u);
  for (char16_t u : {0x00, 0x08, 0x0E, 0x1F, 0x41, 0x180E, 0x200B, 0xFEFF, 0xD800})
    EXPECT_FALSE(Utf16::IsWhiteSpace(u)) << int(u);
}

TEST(Utf16, OrdinalSearchAndReplace) {
  // Unit positions: a is 0, the pair is 1 and 2, b is 3, 한 is 4 and the last b is 5.
  const std::string s = "a" + kGrin + "b한b";
  EXPECT_TRUE(Utf16::Contains(s, "b한"));
  EXPECT_TRUE(Utf16::Contains(s, ""));
  EXPECT_FALSE(Utf16::Contains(s, "B"));
  EXPECT_EQ(Utf16::IndexOf(s, "b"), 3) << "UTF-16 index, after the pair";
  EXPECT_EQ(Utf16::IndexOf(s, "b", 4), 5);
  EXPECT_EQ(Utf16::IndexOf(s, "z"), -1);
  EXPECT_EQ(Utf16::IndexOf(s, ""), 0);
  // An empty needle matches at the start index itself, so a search from 3 answers 3.
  EXPECT_EQ(Utf16::IndexOf(s, "", 3), 3);
  EXPECT_EQ(Utf16::IndexOf(s, kGrin), 1);
  // Searching for a single unit can land inside a pair, here on the low half at 2, which has no
  // UTF-8 text of its own to search for.
  EXPECT_EQ(Utf16::IndexOf(s, char16_t(0xDE00)), 2);
  EXPECT_EQ(Utf16::IndexOf(s, u'b', 9), -1);
  EXPECT_TRUE(Utf16::StartsWith(s, "a" + kGrin));
  EXPECT_TRUE(Utf16::EndsWith(s, "한b"));
  EXPECT_FALSE(Utf16::EndsWith("b", "ab"));
  EXPECT_EQ(Utf16::Replace("aaa", "a", "bb"), "bbbbbb");
  // Replaced text is not scanned again; otherwise the "aa" produced here would shrink to "a".
  EXPECT_EQ(Utf16::Replace("aaaa", "aa", "a"), "aa") << "left to right, no overlap";
  EXPECT_EQ(Utf16::Replace("x-y-z", "-", ""), "xyz");
  // An empty pattern leaves the text as it was, although an empty needle counts as found in a
  // search.
  EXPECT_EQ(Utf16::Replace("abc", "", "z"), "abc");
  EXPECT_EQ(Utf16::Replace("{0}님 {0}", "{0}", "코디"), "코디님 코디");
}

TEST(Utf16, LetterOther) {
  // Lo is the Unicode category of letters without case. The hex values include the first and last
  // Hangul syllables, AC00 and D7A3.
  for (char16_t u : {u'한', u'가', u'힣', u'中', u'あ', u'ア', u'א', char16_t(0x0E01) /* Thai */, char16_t(0x00AA),
                     char16_t(0x4E00), char16_t(0x9FFF), char16_t(0xAC00), char16_t(0xD7A3), char16_t(0xF900)})
    EXPECT_TRUE(Utf16::IsLetterOther(u)) << std::hex << int(u);
  // Cased letters belong to Lu or Ll, so é and Ω fail here although they are letters.
  for (char16_t u : {u'a', u'Z', u'é', u'1', u' ', u'!', u'Ω'})
    EXPECT_FALSE(Utf16::IsLetterOther(u)) << std::hex << int(u);
  EXPECT_TRUE(Utf16::IsLetterOther(u'ㅏ')) << "U+314F HANGUL LETTER A";
  for (char16_t u : {char16_t(0xD800), char16_t(0xDBFF), char16_t(0xDC00), char16_t(0xDFFF)})
    EXPECT_FALSE(Utf16::IsLetterOther(u)) << "surrogates are Cs";
  EXPECT_FALSE(Utf16::IsLetterOther(0x3005)) << "ideographic iteration mark is Lm";
  EXPECT_FALSE(Utf16::IsLetterOther(0xFFFD));
  EXPECT_FALSE(Utf16::IsLetterOther(0x0000));
  EXPECT_FALSE(Utf16::IsLetterOther(0xFFFF));
  EXPECT_TRUE(Utf16::IsLetterOther(0xFFDC)) << "the last Lo unit (halfwidth Hangul)";
}

}  // namespace
}  // namespace platform::data
