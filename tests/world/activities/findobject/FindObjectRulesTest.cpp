/*
 * Pins the hidden-object game's timing, hint, speech and reward rules with plain tables of inputs
 * and expected results. The rules are called as static functions, so no App, room or clock is set
 * up. The time of day is passed in.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/data/DateTime.h"
#include "world/activities/findobject/FindObjectManager.h"
#include "world/activities/findobject/FindObjectNPC.h"
#include "world/activities/findobject/FindObjectPlayPanel.h"
#include "world/activities/findobject/FindObjectReward.h"

namespace brisora {
namespace {

using platform::data::DateTime;
using R = FindObjectManager::RemainTime;

DateTime At(int h, int m, int s) { return DateTime::TryMake(2024, 5, 6, h, m, s).value(); }

TEST(FindObjectRules, TheNextGameIsDueAtTheNextMarkOfTheHourOrAtOnce) {
  struct Case {
    int interval, minute, second;
    // Minutes and seconds still to wait. A wait of whole minutes is written with 60 seconds, not
    // 0: 12:23:00 to mark 30 is 420 s, given as {6, 60}. {0, 0} is left to mean at once.
    R due;
  };
  const Case cases[] = {
      {10, 23, 15, {6, 45}},                        // mark 30: 405 s later
      {10, 59, 30, {0, 30}},                        // mark 60
      {10, 23, 0, {6, 60}},  {15, 0, 0, {14, 60}},  // marks 15, 30, 45, 60
      {7, 55, 59, {0, 1}},                          // mark 56
      {7, 56, 0, {0, 0}},                           // past the last mark 56: at once
      {7, 57, 0, {0, 0}},    {61, 10, 0, {0, 0}},   // no mark at all
      {0, 10, 0, {0, 0}},    {-5, 10, 0, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindObjectManager::CalculateNextTime(At(12, c.minute, c.second), c.interval), c.due)
        << c.interval << " at " << c.minute << ":" << c.second;
  EXPECT_EQ(FindObjectManager::CalculateNextTime(At(12, 23, 15), 10).Seconds(), 405);
}

TEST(FindObjectRules, AFailedStartIsRetriedAtTheNextMarkOrAtTheTopOfTheHour) {
  // From 12:30:00 the mark at 30 no longer counts, so the wait runs to 40: 600 s, or {9, 60}.
  EXPECT_EQ(FindObjectManager::RetryTime(At(12, 30, 0), 10), (R{9, 60}));
  // After 56 an interval of 7 has no mark left, so the wait runs to 13:00, which is 170 s.
  EXPECT_EQ(FindObjectManager::RetryTime(At(12, 57, 10), 7), (R{2, 50}));
  EXPECT_EQ(FindObjectManager::RetryTime(At(12, 59, 59), 90), (R{0, 1}));
}

TEST(FindObjectRules, HintPicturesKeepTheirProportionsWithAShorterSideOf20) {
  using platform::Vector2;
  // 40 x 80 is scaled by 20 / 40 to 20 x 40. A zero side gives no usable scale, so 0 x 10 becomes
  // a plain 20 x 20.
  for (auto [native, shown] : {std::pair{Vector2{40, 80}, Vector2{20, 40}},
                               {Vector2{90, 30}, Vector2{60, 20}},
                               {Vector2{48, 48}, Vector2{20, 20}},
                               {Vector2{0, 10}, Vector2{20, 20}}})
    EXPECT_EQ(FindObjectPlayPanel::HintSize(native), shown) << native.x << " x " << native.y;
}

TEST(FindObjectRules, ALinePausesTwoSecondsAndATenthPerCharacter) {
  EXPECT_FLOAT_EQ(FindObjectNPC::MentSeconds(std::string(30, 'a')), 5.0f);
  // Five characters with the space give 2 + 0.5 s; the 13 UTF-8 bytes would give 3.3 s.
  EXPECT_FLOAT_EQ(FindObjectNPC::MentSeconds("다음 게임"), 2.5f);  // characters, not bytes
  EXPECT_FLOAT_EQ(FindObjectNPC::MentSeconds(""), 2.0f);
}

TEST(FindObjectRules, OnlyAPositiveDecimalAmountOfCoinsIsPaid) {
  struct Case {
    const char* type;
    const char* value;
    std::optional<int> coins;
  };
  // Trailing letters, zero, a minus sign and a number too big for a 32-bit int each give no
  // amount, as does another reward type.
  const Case cases[] = {{"coin", "120", 120},
                        {"coin", "1000", 1000},
                        {"crystal", "120", std::nullopt},
                        {"coin", "12x", std::nullopt},
                        {"coin", "", std::nullopt},
                        {"coin", "-50", std::nullopt},
                        {"coin", "0", std::nullopt},
                        {"coin", "99999999999", std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(FindObjectReward::Coins({true, c.type, c.value, 10}), c.coins) << c.type << " " << c.value;
}

}  // namespace
}  // namespace brisora
