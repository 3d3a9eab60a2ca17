#include <gtest/gtest.h>

#include "SocialKit.h"
#include "world/social/SocialLedger.h"

namespace brisora {
namespace {

class Ledger : public SocialKit {};

// A giver is paid once a day and a sender's block counted once a day; the lists renew with the
// day roll-over, while a counted block stays releasable (once) across days.
TEST_F(Ledger, CountsOncePerDayAndReleasesOnlyCountedBlocks) {
  platform::App& app = Enter();
  platform::App::Scope s(app);
  User& user = *User::Instance();
  user.userData.lastLoginTime = "03/01/2026 10:00:00";
  EXPECT_TRUE(SocialLedger::TakeHeart("g"));
  EXPECT_FALSE(SocialLedger::TakeHeart("g"));
  EXPECT_TRUE(SocialLedger::TakeHeart("h"));
  EXPECT_TRUE(SocialLedger::TakeBen("b"));
  EXPECT_FALSE(SocialLedger::TakeBen("b"));
  EXPECT_FALSE(SocialLedger::TakeRelease("x")) << "never counted";
  user.userData.lastLoginTime = "03/02/2026 09:00:00";
  EXPECT_TRUE(SocialLedger::TakeHeart("g")) << "a new day";
  EXPECT_TRUE(SocialLedger::TakeBen("b"));
  EXPECT_TRUE(SocialLedger::TakeRelease("b"));
  EXPECT_TRUE(SocialLedger::TakeRelease("b")) << "yesterday's counted block too";
  EXPECT_FALSE(SocialLedger::TakeRelease("b"));
  EXPECT_FALSE(SocialLedger::TakeHeart("")) << "no giver";
}

}  // namespace
}  // namespace brisora
