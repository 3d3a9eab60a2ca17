/*
 * Follows the world vote from its absence in an ordinary world, through the look and place of its
 * host, to the WAIT and PLAY steps shared by two clients. World(true) builds the vote and
 * World(false) leaves it out. The timing tests read startWaitTime from the record before and after
 * a step, so the wait is measured by the record's own times and not by counted frames.
 */
#include <cmath>

#include "OXQuizKit.h"
#include "world/activities/oxquiz/WorldVoteManager.h"
#include "world/activities/oxquiz/WorldVoteNPC.h"
#include "world/npc/NPCBuilder.h"

namespace brisora {
namespace {

using Step = WorldVoteStep;

class WorldVote : public OXQuizKit {
 protected:
  // Refers to the manager's live data, so values needed after further steps are copied first. The
  // world must have been entered with the vote, since the manager is not checked for null.
  static const WorldVoteData& Vote(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<WorldVoteManager>(true)->worldVoteData;
  }
  // Seconds become frames at 60 a second, so 12 seconds allow 720 frames.
  bool RunUntilStep(platform::App& app, Step step, double seconds) {
    return h.RunUntil([&] { return Vote(app).worldVoteStep == step; }, static_cast<int>(seconds * 60));
  }
};

TEST_F(WorldVote, AWorldEnteredOtherwiseHasNoVote) {
  platform::App& app = World(false);
  platform::App::Scope s(app);
  EXPECT_EQ(app.FindObjectOfType<WorldVoteManager>(true), nullptr);
}

// The vote's host is dressed and stands in view of the arrival, its name tag whole and clear of
// the column of buttons at the right.
TEST_F(WorldVote, TheHostIsDressedAndInViewClearOfTheButtons) {
  platform::App& app = World(true);
  const NPC* host = nullptr;
  {
    platform::App::Scope s(app);
    host = app.FindObjectOfType<WorldVoteManager>(true)->npc.get();
  }
  ASSERT_TRUE(host);
  EXPECT_GE(Worn(*host), 5);
  const platform::Vector3 feet = host->transform().position();
  const platform::Vector2 tag = ScreenOf(app, {feet.x, feet.y + NPCBuilder::kProfileInfoY});
  const platform::Vector2 at = ScreenOf(app, {feet.x, feet.y});
  // Both the tag and the feet must lie between 150 and 780 across and between 200 and 1580 down.
  for (platform::Vector2 p : {tag, at}) {
    EXPECT_GT(p.x, 150);
    EXPECT_LT(p.x, 1080 - 300) << "left of the button column";
    EXPECT_GT(p.y, 200);
    EXPECT_LT(p.y, 1920 - 340) << "below the top bar and the room's info box";
  }
}

TEST_F(WorldVote, TheMasterOpensTheWaitAndPlaysTenSecondsLaterEveryClientFollowing) {
  platform::App& a = World(true);
  platform::App& b = World(true);
  ASSERT_TRUE(IsMaster(a));
  // The steps can only be compared between clients in the same room, so this is settled first.
  ASSERT_EQ(platform::rooms::RoomClient::Of(b).CurrentRoom()->name(), platform::rooms::RoomClient::Of(a).CurrentRoom()->name());
  ASSERT_TRUE(RunUntilStep(a, Step::WAIT, 25));
  const double opened = Vote(a).startWaitTime;
  // The remainder is how far into a kWindow period the wait opened; one frame of slack is added to
  // the limit.
  EXPECT_LE(std::fmod(opened, WorldVoteManager::kWindow), WorldVoteManager::kOpenWithin + 1.0 / 60);
  ASSERT_TRUE(RunUntilStep(b, Step::WAIT, 1));
  ASSERT_TRUE(RunUntilStep(a, Step::PLAY, 12));
  // Entering PLAY writes a new startWaitTime, so the difference from the saved one is the length
  // of the wait.
  EXPECT_GE(Vote(a).startWaitTime - opened, 10.0);
  EXPECT_LT(Vote(a).startWaitTime - opened, 11.1);
  ASSERT_TRUE(RunUntilStep(b, Step::PLAY, 1));
  EXPECT_DOUBLE_EQ(Vote(b).startWaitTime, Vote(a).startWaitTime);
  h.StepSeconds(15);  // PLAY has no way out
  EXPECT_EQ(Vote(a).worldVoteStep, Step::PLAY);
}

// B's schedule ran idle while A was the master; as the new master it plays from the record's time.
TEST_F(WorldVote, ANewMasterTakesTheWaitOverFromTheRecord) {
  platform::App& a = World(true);
  platform::App& b = World(true);
  // Waiting on B's copy makes sure the record has reached B before A leaves.
  ASSERT_TRUE(RunUntilStep(b, Step::WAIT, 25));
  const double opened = Vote(b).startWaitTime;
  ASSERT_TRUE(Tap(a, "btnLeaveWorld"));
  ASSERT_TRUE(h.RunUntil([&] { return IsMaster(b); }, 300));
  ASSERT_TRUE(RunUntilStep(b, Step::PLAY, 12));
  // Measured from the opening that A recorded: a wait begun afresh at the handover would make the
  // difference longer.
  EXPECT_GE(Vote(b).startWaitTime - opened, 10.0);
  EXPECT_LT(Vote(b).startWaitTime - opened, 11.1);
}

}  // namespace
}  // namespace brisora
