/*
 * Drives a simulated games sign-in through failure, success, sign-out and a second sign-in.
 * Results and tokens arrive only as frames are stepped, so the step counts matter.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Harness.h"
#include "platform/device/GamesIdToken.h"
#include "platform/device/SimGamesService.h"

using namespace platform;
using namespace platform::device;

TEST(SimGamesServiceTest, FailedSignInLeavesNoAccount) {
  Harness h;
  App& app = h.AddApp();
  SimGamesService::Of(app).SetNextOutcome(false);
  std::optional<bool> ok;
  GamesService::Of(app).Authenticate([&](bool r) { ok = r; });
  h.Step(10);
  EXPECT_EQ(ok, false);
  EXPECT_FALSE(GamesService::Of(app).authenticated());
  EXPECT_EQ(GamesService::Of(app).idToken(), "");
  EXPECT_EQ(app.trace().lines().back(), "gamesservice signin fail");
}

TEST(SimGamesServiceTest, TokenArrivesFramesAfterSignInAndNamesAStablePlayer) {
  Harness h;
  App& app = h.AddApp();
  SimGamesService& sim = SimGamesService::Of(app);
  sim.SetTokenDelayFrames(3);
  std::optional<bool> ok;
  sim.Authenticate([&](bool r) { ok = r; });
  h.Step();
  EXPECT_EQ(ok, true);
  EXPECT_TRUE(sim.authenticated());
  // Sign-in finishes on frame 1 and the token needs 3 more, so it is still empty at frame 3 and
  // present at frame 4.
  h.Step(2);
  EXPECT_EQ(sim.idToken(), "") << "the token takes some frames";
  h.Step();
  const std::string token = sim.idToken();
  ASSERT_NE(token, "");
  EXPECT_EQ(GamesIdToken::PlayerOf(token), sim.playerId());
  // The token must not appear in any trace line.
  for (const auto& line : app.trace().lines()) EXPECT_EQ(line.find(token), std::string::npos);

  const std::string player = sim.playerId();
  sim.SignOut();
  EXPECT_EQ(sim.idToken(), "");
  // Signing in without a callback still works; four steps again cover one for sign-in and three
  // for the token. The player stays the same but the token is new.
  sim.Authenticate(nullptr);
  h.Step(4);
  EXPECT_EQ(sim.playerId(), player);
  EXPECT_NE(sim.idToken(), token);
  EXPECT_EQ(GamesIdToken::PlayerOf("gs1.nodot"), std::nullopt);
}
