/*
 * Plays animations on one player's avatar and reads from the clients' traces what was shown, where
 * a line such as "anim uA F_Hello" stands for one showing. A test lets players enter, acts on the
 * owner's avatar with the owner's App current, then steps the shared harness so that messages
 * arrive before it counts lines on both sides. The first test needs no room and checks the
 * animation table itself; the last two read the eye sprites instead of the trace.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldAvatarFixture.h"
#include "platform/core/Harness.h"
#include "avatar/pose/WorldAnimContainer.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterEye.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "world/character/CharAnimManager.h"

namespace brisora::test {
namespace {

using rooms_test::Peer;

class CharAnimManagerTest : public WorldAvatars {
 protected:
  void Play(Peer& p, const std::string& name, bool emoticon = false) {
    // Mgr opens a scope of its own that ends when it returns, so the App has to be made current
    // here for the play call itself.
    platform::App::Scope s(*p.app);
    world::Character* me = Mgr(p).myCharacter.get();
    emoticon ? me->PlayEmoticon(name) : me->PlayAnim(name);
  }
  static int Count(Peer& p, const std::string& line) {
    return static_cast<int>(p.app->trace().Matching(line).size());
  }
};

// The rows the world plays by name, with the view and looping the walk, seats and hearts rely on.
TEST(WorldAnimTable, HoldsEveryRowTheWorldPlaysByName) {
  platform::Harness h;
  platform::App::Scope scope(h.AddApp());
  struct Row {
    const char* name;
    bool side, loop;
  };
  for (const Row& r : {Row{"S_Walk", true, true}, Row{"S_Idle", true, true}, Row{"F_Idle", false, true},
                       Row{"S_Heart", true, false}, Row{"Hifive", true, false}, Row{"F_SitDown", false, true},
                       Row{"S_SitDown", true, true}, Row{"S_Watering_1", true, false}}) {
    const WorldAnimData* row = WorldAnimContainer::GetWorldAnimData(r.name);
    ASSERT_NE(row, nullptr) << r.name;
    EXPECT_EQ(row->direction != "F", r.side) << r.name;
    EXPECT_EQ(row->isLoop, r.loop) << r.name;
  }
  EXPECT_EQ(WorldAnimContainer::GetWorldAnimData(""), nullptr);
  for (const WorldAnimData* row : WorldAnimContainer::GetWorldAnimDataListAutoPlay())
    EXPECT_FALSE(row->isLoop) << row->name << ": the idle auto-play picks one-shot rows";
}

TEST_F(CharAnimManagerTest, OneShotWaitsForHalfTheLastOneAndARepeatedLoopSendsNothing) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  Play(a, "F_Hello");
  h.Step();
  // Dropped, not queued: the total for F_Laugh is still 1 after it is played again later, so this
  // request does not show up late.
  Play(a, "F_Laugh");  // within the first's guard
  Settle();
  for (Peer* p : {&a, &b}) {
    EXPECT_EQ(Count(*p, "anim uA F_Hello"), 1);
    EXPECT_EQ(Count(*p, "anim uA F_Laugh"), 0);
  }
  h.StepSeconds(1.5);  // past half of the clip
  Play(a, "F_Laugh");
  // A loop is not held back by the one-shot guard: F_Dance follows F_Laugh with no step between
  // them and still reaches both clients.
  Play(a, "F_Dance");
  Play(a, "F_Dance");  // the loop already showing
  Settle();
  for (Peer* p : {&a, &b}) {
    EXPECT_EQ(Count(*p, "anim uA F_Laugh"), 1);
    EXPECT_EQ(Count(*p, "anim uA F_Dance"), 1);
  }
}

TEST_F(CharAnimManagerTest, ABlockedPlayersOneShotsAreNotShownButItsLoopsAre) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB", nullptr, {"uA"});
  EXPECT_TRUE(Avatar(b, "uA")->isBlacked);
  EXPECT_FALSE(Avatar(a, "uB")->isBlacked) << "only on the blocking client";
  Play(a, "F_Hello");
  Play(a, "F_Dance");
  Settle();
  EXPECT_EQ(Count(a, "anim uA F_Hello"), 1);
  // A has no block, so the line is in its own trace; B drops the one-shot on its side but lets
  // through the loop sent right after it.
  EXPECT_EQ(Count(b, "anim uA F_Hello"), 0);
  EXPECT_EQ(Count(b, "anim uA F_Dance"), 1);
}

TEST_F(CharAnimManagerTest, AnEmoticonStopsAWalkAndAPlainAnimationDoesNot) {
  Peer& a = Enter("uA");
  for (bool emoticon : {false, true}) {
    SCOPED_TRACE(emoticon ? "emoticon" : "plain");
    int cancelled = 0;
    CharStartMove cmd;
    cmd.cancelCallback = [&] { ++cancelled; };
    // The second pass walks from about x = 8 back to -8, so the avatar is still well short of its
    // goal when the emoticon is played 0.3 s later.
    Walk(a, {emoticon ? -8.0f : 8.0f, 0}, cmd);
    h.StepSeconds(0.3);
    CharMoveManager* move = Mgr(a).myCharacter->charMoveMgr.get();
    ASSERT_TRUE(move->isMoving);
    Play(a, emoticon ? "F_Wink" : "F_Hello", emoticon);
    EXPECT_EQ(move->isMoving, !emoticon);
    EXPECT_EQ(cancelled, emoticon ? 1 : 0);
    // Gives the plain pass's walk, about 1 s long, time to end while `cancelled`, which its
    // callback refers to, still exists.
    h.StepSeconds(3);
  }
}

TEST_F(CharAnimManagerTest, IdleOwnerPlaysAnAutoRowEveryEightSecondsButNotWhenSeated) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  // Adds up the lines of the whole auto-play list, so the result does not depend on which row was
  // picked.
  auto autoRows = [&](Peer& p) {
    platform::App::Scope s(*p.app);
    int n = 0;
    for (const WorldAnimData* row : WorldAnimContainer::GetWorldAnimDataListAutoPlay())
      n += Count(p, "anim uA " + row->name);
    return n;
  };
  {
    platform::App::Scope s(*a.app);
    ASSERT_FALSE(WorldAnimContainer::GetWorldAnimDataListAutoPlay().empty());
  }
  h.StepSeconds(8.5);
  EXPECT_EQ(autoRows(a), 1);
  EXPECT_EQ(autoRows(b), 1) << "sent to the others";
  Mgr(a).myCharacter->worldCharState = WorldCharState::SITDOWN;
  // Long enough for two more rows at eight-second intervals, so an unchanged count shows that
  // sitting stops them.
  h.StepSeconds(20);
  EXPECT_EQ(autoRows(a), 1);
}

TEST_F(CharAnimManagerTest, ANewcomerSeesTheLoopingPoseOfASeatedAvatar) {
  Peer& a = Enter("uA");
  Mgr(a).myCharacter->worldCharState = WorldCharState::SITDOWN;
  // C is not in the room yet, so its one line has to come from the pose being passed on after it
  // joins.
  Play(a, "F_SitDown");
  Peer& c = Enter("uC");
  h.StepSeconds(0.5);
  EXPECT_EQ(Count(c, "anim uA F_SitDown"), 1);
  EXPECT_EQ(Avatar(c, "uA")->charAnimMgr->curAnimData->name, "F_SitDown");
}

// The picture on the left eye of `viewer`'s copy of `uid`'s avatar, in the view shown.
std::string LeftEye(Peer& viewer, const std::string& uid) {
  CharacterCody::Character* rig = WorldAvatars::Avatar(viewer, uid)->characterDirection->TargetCharacter();
  const platform::render::SpriteRenderer* eye = rig->CharacterEye()->LeftEye();
  return eye && eye->sprite() ? eye->sprite()->name() : "-";
}

TEST_F(CharAnimManagerTest, EveryCopyBlinksWithinFiveSecondsAndOpensItsOwnEyesAgain) {
  Enter("uA");
  Peer& b = Enter("uB");
  const std::string open = LeftEye(b, "uA");
  auto blinking = [&] { return LeftEye(b, "uA").find("610017") != std::string::npos; };
  // Five seconds at 60 frames a second plus 10 frames to spare; the 30 frames below are 0.5 s.
  EXPECT_TRUE(h.RunUntil(blinking, 5 * 60 + 10));
  EXPECT_TRUE(h.RunUntil([&] { return !blinking(); }, 30)) << "eyes open again after 0.15 s";
  EXPECT_EQ(LeftEye(b, "uA"), open);
}

TEST_F(CharAnimManagerTest, ARowsEmotionEyesShowForItsClipAndTheOutfitsEyesComeBack) {
  Peer& a = Enter("uA");
  const std::string open = LeftEye(a, "uA");
  Play(a, "F_Hello");  // emotion eyes 610003
  h.Step(3);
  EXPECT_NE(LeftEye(a, "uA").find("610003"), std::string::npos) << LeftEye(a, "uA");
  h.StepSeconds(2.5);  // past the clip
  EXPECT_EQ(LeftEye(a, "uA"), open);
}

}  // namespace
}  // namespace brisora::test
