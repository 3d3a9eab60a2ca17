/*
 * Pins the text checks of GachaFunction: masking of listed words, refusal of special characters
 * and detection of certain scripts. Most tests run a table of inputs with expected answers, and
 * SCOPED_TRACE names the failing input. The masking cases depend on the contents and order of
 * filterNickName, so changing that list can change their results. CheckContainsCurse returns a
 * reference to one shared record, which each call refills.
 */
#include "util/GachaFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/data/Utf16.h"

namespace brisora {
namespace {

// Looks for an entry equal to the whole word, case included; a longer entry that merely contains
// the word does not count.
bool Listed(std::string_view word) {
  const auto& list = GachaFunction::filterNickName;
  return std::find(list.begin(), list.end(), word) != list.end();
}

TEST(GachaFunction, CheckContainsCurseMasksEveryOccurrence) {
  // The words these cases rely on, and the spellings they rely on being absent.
  for (std::string_view w : {"shitbag", "dickweed", "idiot", "ㅅㅂ", "개새끼야", "FUCK",
                             "MOTHERFUCKER", "쓉", "쓉팔", "妈的", "他妈的"}) {
    // Stops the test when the list no longer holds a word the table needs, so a changed list is
    // not mistaken for a masking error.
    ASSERT_TRUE(Listed(w)) << w;
  }
  for (std::string_view w : {"Dickweed", "fUCK"}) ASSERT_FALSE(Listed(w)) << w;

  struct Case {
    std::string text;
    bool have;
    std::string masked;
  };
  // Every hit becomes exactly two asterisks, whatever its length, and the text around it stays.
  // Entries are applied one after another to the text already masked: once 妈的 has turned 他妈的 into
  // 他**, the longer entry no longer matches.
  for (const Case& c : std::vector<Case>{
           {"", false, ""},
           {"Let's play together", false, "Let's play together"},
           {"a shitbag b", true, "a ** b"},
           {"shitbagshitbag", true, "****"},
           {"xdickweedy", true, "x**y"},   // inside a longer word
           {"idiot ㅅㅂ", true, "** **"},  // five letters or two: two asterisks
           {"야 이 개새끼야", true, "야 이 **"},
           {"Dickweed", false, "Dickweed"},  // listed in lower case only
           {"fUCK", false, "fUCK"},
           {"MOTHERFUCKER", true, "MOTHER**ER"},  // a later entry holding an earlier one
           {"쓉팔", true, "**팔"},
           {"他妈的", true, "他**"},
       }) {
    SCOPED_TRACE(c.text);
    const ResultCurse& r = GachaFunction::CheckContainsCurse(c.text);
    EXPECT_EQ(r.have, c.have);
    EXPECT_EQ(r.resultStr, c.masked);
  }
}

TEST(GachaFunction, AOneCharacterEntryIsCaughtAnywhere) {
  int seen = 0;
  for (std::string_view w : GachaFunction::filterNickName) {
    // Length is in UTF-16 units, not bytes, so a single Hangul syllable counts as 1 although it
    // takes three bytes in UTF-8.
    if (platform::data::Utf16::Length(w) != 1) continue;
    ++seen;
    EXPECT_TRUE(GachaFunction::CheckContainsCurse("ab" + std::string(w) + "cd").have) << w;
  }
  // Fixes the number of one-unit entries, so the loop cannot pass by finding none; adding or
  // removing such an entry means updating this count.
  EXPECT_EQ(seen, 32);
}

TEST(GachaFunction, OrdinaryTextPasses) {
  // Matching also works inside words, so harmless text can be caught by a short entry: "class" and
  // "passed" contain "ass". A new list entry must leave all these sentences unchanged.
  for (const std::string text :
       {"안녕하세요 반갑습니다", "오늘 날씨가 좋네요", "Hello, nice to meet you",
        "Let's play together", "같이 게임해요", "친구 추가해 주세요",
        "감사합니다 좋은 하루 보내세요", "2018년에 만났어요", "새끼 고양이가 귀여워요",
        "불이 꺼져 있어요", "Good game, well played", "I passed the class",
        "See you tomorrow at school", "The cocktail party was fun"}) {
    const ResultCurse& r = GachaFunction::CheckContainsCurse(text);
    EXPECT_FALSE(r.have) << text << " -> " << r.resultStr;
    EXPECT_EQ(r.resultStr, text);
  }
}

TEST(GachaFunction, TheResultRecordIsSharedAndRefilled) {
  // Both names refer to the same record, so the second call also changes what the first one shows.
  // A caller that needs an earlier result must copy it before checking again.
  ResultCurse& first = GachaFunction::CheckContainsCurse("a shitbag b");
  ASSERT_TRUE(first.have);
  ResultCurse& second = GachaFunction::CheckContainsCurse("hello");
  EXPECT_EQ(&first, &second);
  EXPECT_FALSE(first.have);
  EXPECT_EQ(first.resultStr, "hello");
}

TEST(GachaFunction, CheckingSpecialText) {
  struct Case {
    std::string text;
    bool refused;
  };
  // The refusal covers ASCII punctuation outside the small permitted set; the tab, the full-width
  // mark and the emoji pass.
  for (const Case& c : std::vector<Case>{{"nick-name", true},
                                         {"it's", true},
                                         {"me@home", true},
                                         {"dot.name", false},
                                         {"a,b", false},
                                         {"under_score", false},
                                         {"[tag]", false},
                                         {"two words", false},
                                         {"닉네임123", false},
                                         {"wow！", false},  // full-width exclamation
                                         {"", false},
                                         {"tab\there", false},
                                         {"😀", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GachaFunction::CheckingSpecialText(c.text), c.refused);
  }
  // Of printable ASCII, only letters, digits, the space and , . _ [ ] pass: 27 are refused.
  int refused = 0;
  // The range 0x20 to 0x7E has 95 characters; 62 letters and digits and 6 permitted marks pass,
  // which leaves 27.
  for (char ch = 0x20; ch < 0x7F; ++ch) {
    const bool passes = std::isalnum(static_cast<unsigned char>(ch)) ||
                        std::string_view(" ,._[]").find(ch) != std::string_view::npos;
    EXPECT_EQ(GachaFunction::CheckingSpecialText(std::string(1, ch)), !passes) << ch;
    refused += !passes;
  }
  EXPECT_EQ(refused, 27);
}

TEST(GachaFunction, IsContainHangul) {
  struct Case {
    std::string text;
    bool lo;
  };
  // The check answers true for more than Hangul: Chinese, kana, Thai, Arabic and Hebrew letters
  // count as well, while accented Latin letters do not.
  for (const Case& c : std::vector<Case>{{"", false},
                                         {"Hello", false},
                                         {"12345", false},
                                         {"éü", false},
                                         {"😀", false},  // surrogate halves are not letters
                                         {"abc한", true},
                                         {"ㅋ", true},
                                         {"中", true},
                                         {"かな", true},
                                         {"ก", true},
                                         {"ع", true},
                                         {"ש", true}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GachaFunction::isContainHangul(c.text), c.lo);
  }
}

}  // namespace
}  // namespace brisora
