#include <gtest/gtest.h>

#include "SocialKit.h"
#include "online/player/TimeManager.h"
#include "world/social/SocialLedger.h"

namespace brisora {
namespace {

class Ledger : public SocialKit {};

// A giver is paid once a day and a sender's block counted once a day; the lists renew with the
// server clock's day (not the player's login day), while a counted block stays releasable (once)
// across days.
TEST_F(Ledger, CountsOncePerDayAndReleasesOnlyCountedBlocks) {
  platform::App& app = Enter();
  platform::App::Scope s(app);
  TimeManager& time = *TimeManager::Instance();
  ASSERT_TRUE(time.initTime);
  User::Instance()->userData.lastLoginTime = "03/01/2026 10:00:00";
  EXPECT_TRUE(SocialLedger::TakeHeart("g"));
  EXPECT_FALSE(SocialLedger::TakeHeart("g"));
  EXPECT_TRUE(SocialLedger::TakeHeart("h"));
  EXPECT_TRUE(SocialLedger::TakeBen("b"));
  EXPECT_FALSE(SocialLedger::TakeBen("b"));
  EXPECT_FALSE(SocialLedger::TakeRelease("x")) << "never counted";
  time.deviceClock = [] { return platform::data::DateTime::Now().AddSeconds(86400); };
  EXPECT_TRUE(SocialLedger::TakeHeart("g")) << "a new day";
  EXPECT_TRUE(SocialLedger::TakeBen("b"));
  EXPECT_TRUE(SocialLedger::TakeRelease("b"));
  EXPECT_TRUE(SocialLedger::TakeRelease("b")) << "yesterday's counted block too";
  EXPECT_FALSE(SocialLedger::TakeRelease("b"));
  EXPECT_FALSE(SocialLedger::TakeHeart("")) << "no giver";
}

}  // namespace
}  // namespace brisora
