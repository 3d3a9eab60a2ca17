/*
 * Checks that new GUIDs have the version 4 text form and do not repeat, and that parsing accepts
 * several spellings but writes one. The pattern checker used on new GUIDs has a test of its own,
 * since a checker that accepted too much would hide faults.
 */
#include "platform/data/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform::data {
namespace {

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// 8-4-4-4-12 lower-case hex, version nibble 4, variant 8/9/a/b.
bool IsVersion4Text(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    // Which test applies depends on the position, so a hyphen in the wrong place fails as surely
    // as a missing one.
    if (hyphen ? s[i] != '-' : !IsLowerHex(s[i])) return false;
  }
  // Index 14 is the first digit of the third group, and index 19 that of the fourth.
  return s[14] == '4' && (s[19] == '8' || s[19] == '9' || s[19] == 'a' || s[19] == 'b');
}

TEST(Guid, DefaultTextForm) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string text = Guid::NewGuidText();
    ASSERT_EQ(text.size(), 36u);
    ASSERT_TRUE(IsVersion4Text(text)) << text;
    seen.insert(text);
  }
  // The set keeps one copy of equal texts, so any repeat would make it smaller than 1000.
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(Guid, FirstEightCharactersAreHex) {
  // The default nickname is the first 8 characters of a new GUID text.
  const std::string nick = Guid::NewGuidText().substr(0, 8);
  ASSERT_EQ(nick.size(), 8u);
  for (char ch : nick) EXPECT_TRUE(IsLowerHex(ch)) << nick;
}

TEST(Guid, TextCheckerRefusesNearMisses) {
  EXPECT_TRUE(IsVersion4Text("0f8fad5b-d9cb-469f-a165-70867728950e"));
  // These three lines each break one rule: version 3, variant c, then upper-case digits.
  EXPECT_FALSE(IsVersion4Text("0f8fad5b-d9cb-369f-a165-70867728950e"));
  EXPECT_FALSE(IsVersion4Text("0f8fad5b-d9cb-469f-c165-70867728950e"));
  EXPECT_FALSE(IsVersion4Text("0F8FAD5B-d9cb-469f-a165-70867728950e"));
}

TEST(Guid, ParseAndEmpty) {
  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
  const Guid g = Guid::NewGuid();
  EXPECT_FALSE(g.IsEmpty());
  EXPECT_EQ(Guid::TryParse(g.ToString()), g);
  const std::string text = "0f8fad5b-d9cb-469f-a165-70867728950e";
  EXPECT_EQ(Guid::TryParse(text)->ToString(), text);
  EXPECT_EQ(Guid::TryParse("0F8FAD5B-D9CB-469F-A165-70867728950E")->ToString(), text);
  EXPECT_EQ(Guid::TryParse("{0f8fad5b-d9cb-469f-a165-70867728950e}")->ToString(), text);
  EXPECT_EQ(Guid::TryParse("0f8fad5bd9cb469fa16570867728950e")->ToString(), text);
  // One digit short, then a wrong separator, then a letter outside hex.
  EXPECT_FALSE(Guid::TryParse("0f8fad5b-d9cb-469f-a165-70867728950"));
  EXPECT_FALSE(Guid::TryParse("0f8fad5b_d9cb-469f-a165-70867728950e"));
  EXPECT_FALSE(Guid::TryParse("zf8fad5b-d9cb-469f-a165-70867728950e"));
  EXPECT_FALSE(Guid::TryParse(""));
}

}  // namespace
}  // namespace platform::data
