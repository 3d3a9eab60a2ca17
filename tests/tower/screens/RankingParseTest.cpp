/*
 * Checks the ranking, achievement and name rules as plain functions: input goes in, a result comes
 * out, and no app or screen is built. Most cases are tables of input and expected output, with the
 * failing input printed beside the check. The ranking cases cover order, places, shortened scores,
 * gauge fills and rewards; the other two suites cover the best score track and the tower name.
 */
#include <gtest/gtest.h>

#include "tower/core/achievements/BestScoreTrack.h"
#include "tower/core/dialogs/TowerNameRule.h"
#include "tower/core/rankings/RankingParse.h"

namespace {

using namespace brisora;
using Json = platform::data::OrderedJson;

// The node lists players out of order. A best of 1234.9 loses its fraction and becomes 1234, and
// the two players tied on 40 get places 3 and 4 instead of sharing one.
TEST(RankingParseTest, PlayersSortByBestWithConsecutivePlaces) {
  const Json node = Json::parse(R"({"a":{"name":"A","best":40},"b":{"name":"B","best":50},
      "c":{"name":"C","best":30,"country":"KR"},"d":{"name":"D","best":40},"e":{"name":"E","best":1234.9}})");
  const auto rows = RankingParse::Players(node);
  ASSERT_EQ(rows.size(), 5u);
  const int scores[] = {1234, 50, 40, 40, 30};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].score, scores[i]) << i;
    EXPECT_EQ(rows[i].ranking, static_cast<int>(i) + 1) << i;
  }
  EXPECT_EQ(rows[4].country, "KR");
  EXPECT_TRUE(RankingParse::Players(Json()).empty());
}

// The number of digits picks the unit and the rest is cut, not rounded: 12345 gives 12K and
// 12345678 gives 12M. T is the last unit here, so 19 digits still leave seven in front of it.
TEST(RankingParseTest, CountryScoresShortenByDigitCount) {
  const std::pair<const char*, const char*> cases[] = {
      {"1234", "1234"},          {"12345", "12K"},          {"1234567", "1234K"},          {"12345678", "12M"},
      {"1234567890", "1234M"},   {"1234567890123", "1234B"}, {"12345678901234", "12T"},
      {"1234567890123456789", "1234567T"}};
  for (const auto& [digits, shown] : cases) EXPECT_EQ(RankingParse::ShortScore(digits), shown) << digits;
}

// A fill is the score's place between a base and the top score, with 0.03 as the floor. For 300,
// 200 and 100 the middle row gets (200 - 100) / (300 - 100) = 0.5. With seven rows the expected
// fills fit a base of 20, the sixth score: 60 gives (60 - 20) / (70 - 20) = 0.8, and the seventh
// row rests on the floor. Equal scores both fill the gauge. The twenty-digit pair exceeds 64 bits
// and is equal as doubles, so its order needs the digits themselves.
TEST(RankingParseTest, CountryGaugesAndOrderUseExactDigits) {
  struct Case {
    const char* node;
    std::vector<std::string> codes;
    std::vector<float> fills;
  };
  const Case cases[] = {
      {R"({"A":{"score":"100"},"B":{"score":"300"},"C":{"score":"200"}})", {"B", "C", "A"}, {1.0f, 0.5f, 0.03f}},
      {R"({"A":{"score":"77"},"B":{"score":"77"}})", {"A", "B"}, {1.0f, 1.0f}},
      {R"({"A":{"score":"99999999999999999999"},"B":{"score":"100000000000000000000"}})", {"B", "A"}, {1.0f, 0.03f}},
      {R"({"A":{"score":"70"},"B":{"score":"60"},"C":{"score":"50"},"D":{"score":"40"},"E":{"score":"30"},
          "F":{"score":"20"},"G":{"score":"10"}})",
       {"A", "B", "C", "D", "E", "F", "G"}, {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.03f, 0.03f}},
  };
  for (const Case& c : cases) {
    const auto rows = RankingParse::Countries(Json::parse(c.node));
    ASSERT_EQ(rows.size(), c.codes.size()) << c.node;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].countryCode, c.codes[i]) << c.node;
      EXPECT_NEAR(rows[i].fillAmount, c.fills[i], 1e-5) << c.node << " " << i;
    }
  }
  // A country with a score of zero is left out of the list.
  EXPECT_TRUE(RankingParse::Countries(Json::parse(R"({"A":{"score":"0"}})")).empty());
}

TEST(RankingParseTest, CountryRewardByPlace) {
  const std::pair<int, int> cases[] = {{1, 5000}, {2, 4000}, {3, 3000}, {4, 2000}, {5, 2000}, {6, 1000}, {7, 1000}};
  for (const auto& [place, coins] : cases) EXPECT_EQ(RankingParse::CountryRewardAmount(place), coins) << place;
}

TEST(BestScoreTrackTest, SegmentsOfGained100AndBest700) {
  std::map<int, C_AchievementDataBestScore> table;
  // Each segment begins where the one before it ended: 0 to 100, 100 to 500, 500 to 900.
  int before = 0;
  for (int target : {100, 500, 900}) {
    table[target].beforeTargetScore = before;
    table[target].targetScore = target;
    before = target;
  }
  struct Case {
    int target;
    BestScoreTrack::State state;
    float fill;
    bool marker;
  };
  const Case cases[] = {{100, BestScoreTrack::State::Taken, 1.0f, false},
                        {500, BestScoreTrack::State::Claimable, 1.0f, false},
                        {900, BestScoreTrack::State::Waiting, 0.5f, true}};
  for (const Case& c : cases) {
    // With 100 already gained and a best of 700, the 100 target is taken and the 500 target can be
    // claimed. The 900 segment is filled to (700 - 500) / (900 - 500) = 0.5 and carries the
    // marker.
    const auto s = BestScoreTrack::Of(table[c.target], table, 100, 700);
    EXPECT_EQ(s.state, c.state) << c.target;
    EXPECT_NEAR(s.fill, c.fill, 1e-6) << c.target;
    EXPECT_EQ(s.hasMarker, c.marker) << c.target;
  }
  // the 900 target is not claimable before the 500 one is taken, even with a best of 950
  EXPECT_EQ(BestScoreTrack::Of(table[900], table, 100, 950).state, BestScoreTrack::State::Waiting);
}

}  // namespace

namespace {

// The limit is 18 bytes, not 18 letters, so six 3-byte letters pass and seven, at 21 bytes, do
// not. The last name has just 9 bytes, so it is its content that gets it refused.
TEST(TowerNameRuleTest, NamesTakenAndRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"two words", false},
      {"a_b@c.d9", true},
      {"with-hyphen", false},
      {"abcdefghijklmnopqr", true},   // 18 bytes
      {"abcdefghijklmnopqrs", false},  // 19
      {"\xED\x83\x80\xEC\x9B\x8C\xEB\xAC\xB8\xEC\x9E\x90\xEC\x9D\xB4\xEB\xA6\x84", true},   // six 3-byte letters
      {"\xED\x83\x80\xEC\x9B\x8C\xEB\xAC\xB8\xEC\x9E\x90\xEC\x9D\xB4\xEB\xA6\x84\xEC\x9E\x90", false},  // seven
      {"smile\xF0\x9F\x98\x80", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(brisora::TowerNameRule::IsWellFormed(name), valid) << name;
}

}  // namespace
