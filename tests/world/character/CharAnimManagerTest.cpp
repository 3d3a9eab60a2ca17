#include <gtest/gtest.h>

#include <string>

#include "WorldAvatarFixture.h"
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
    platform::App::Scope s(*p.app);
    world::Character* me = Mgr(p).myCharacter.get();
    emoticon ? me->PlayEmoticon(name) : me->PlayAnim(name);
  }
  static int Count(Peer& p, const std::string& line) {
    return static_cast<int>(p.app->trace().Matching(line).size());
  }
};

TEST_F(CharAnimManagerTest, OneShotWaitsForHalfTheLastOneAndARepeatedLoopSendsNothing) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  Play(a, "F_Hello");
  h.Step();
  Play(a, "F_Laugh");  // within the first's guard
  Settle();
  for (Peer* p : {&a, &b}) {
    EXPECT_EQ(Count(*p, "anim uA F_Hello"), 1);
    EXPECT_EQ(Count(*p, "anim uA F_Laugh"), 0);
  }
  h.StepSeconds(1.5);  // past half of the clip
  Play(a, "F_Laugh");
  Play(a, "F_Dance");
  Play(a, "F_Dance");  // the loop already showing
  Settle();
  for (Peer* p : {&a, &b}) {
    EXPECT_EQ(Count(*p, "anim uA F_Laugh"), 1);
    EXPECT_EQ(Count(*p, "anim uA F_Dance"), 1);
  }
}

TEST_F(CharAnimManagerTest, AnEmoticonStopsAWalkAndAPlainAnimationDoesNot) {
  Peer& a = Enter("uA");
  for (bool emoticon : {false, true}) {
    SCOPED_TRACE(emoticon ? "emoticon" : "plain");
    int cancelled = 0;
    CharStartMove cmd;
    cmd.cancelCallback = [&] { ++cancelled; };
    Walk(a, {emoticon ? -8.0f : 8.0f, 0}, cmd);
    h.StepSeconds(0.3);
    CharMoveManager* move = Mgr(a).myCharacter->charMoveMgr.get();
    ASSERT_TRUE(move->isMoving);
    Play(a, emoticon ? "F_Wink" : "F_Hello", emoticon);
    EXPECT_EQ(move->isMoving, !emoticon);
    EXPECT_EQ(cancelled, emoticon ? 1 : 0);
    h.StepSeconds(3);
  }
}

TEST_F(CharAnimManagerTest, IdleOwnerPlaysAnAutoRowEveryEightSecondsButNotWhenSeated) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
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
  h.StepSeconds(20);
  EXPECT_EQ(autoRows(a), 1);
}

TEST_F(CharAnimManagerTest, ANewcomerSeesTheLoopingPoseOfASeatedAvatar) {
  Peer& a = Enter("uA");
  Mgr(a).myCharacter->worldCharState = WorldCharState::SITDOWN;
  Play(a, "F_SitDown");
  Peer& c = Enter("uC");
  h.StepSeconds(0.5);
  EXPECT_EQ(Count(c, "anim uA F_SitDown"), 1);
  EXPECT_EQ(Avatar(c, "uA")->charAnimMgr->curAnimData->name, "F_SitDown");
}

TEST_F(CharAnimManagerTest, EveryCopyBlinksWithinFiveSeconds) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  auto blinking = [&] {
    CharacterCody::Character* rig = Avatar(b, "uA")->characterDirection->TargetCharacter();
    const platform::render::SpriteRenderer* eye = rig->CharacterEye()->LeftEye();
    return eye && eye->sprite() && eye->sprite()->name().find("610017") != std::string::npos;
  };
  EXPECT_TRUE(h.RunUntil(blinking, 5 * 60 + 10));
  EXPECT_TRUE(h.RunUntil([&] { return !blinking(); }, 30)) << "eyes open again after 0.15 s";
  (void)a;
}

}  // namespace
}  // namespace brisora::test
