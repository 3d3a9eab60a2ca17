#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/nav/PathFinder.h"
#include "platform/render/Renderer.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/scene/WorldKit.h"
#include "world/layout/WorldLayout.h"
#include "platform/anim/Animator.h"
#include "world/chat/CharChatManager.h"
#include "platform/render/SpriteRenderer.h"
#include "world/npc/BalloonAI.h"
#include "world/npc/FloatingAI.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCAnimManager.h"
#include "world/npc/NPCBalloon.h"
#include "world/npc/NPCBuilder.h"
#include "world/npc/NPCChatManager.h"
#include "world/npc/NPCManager.h"
#include "world/npc/NPCMoveManager.h"
#include "world/npc/NPCPathWalker.h"
#include "world/scene/CharCanvasManager.h"
#include "world/portrait/ProfileInfoPanel.h"

namespace brisora {
namespace {

using platform::Vector2;

class WorldNPC : public WorldKit {
 protected:
  static constexpr float kLeg = 6;

  // An NPC dressed as "theHidden" at the spawn, started by the world's NPC manager.
  NPC* Spawn(platform::App& app) {
    platform::App::Scope s(app);
    NPC* npc = NPCBuilder::Build(nullptr, "theHidden", "Walker", WorldLayout::Current()->spawn);
    NPCManager* manager = app.FindObjectOfType<NPCManager>();
    manager->npcs.emplace_back(npc);
    manager->InitNPCMgr();
    return npc;
  }
  static Vector2 At(const NPC* npc) {
    const platform::Vector3 p = npc->transform().position();
    return {p.x, p.y};
  }
  // A point kLeg units beside the spawn, on the side `right`, reached in a straight line.
  static Vector2 Beside(bool right) {
    const Vector2 spawn = WorldLayout::Current()->spawn;
    const Vector2 to{spawn.x + (right ? kLeg : -kLeg), spawn.y};
    EXPECT_TRUE(platform::nav::PathFinder::Instance().grid().Clear(spawn, to)) << "open ground beside the spawn";
    return to;
  }
  static NPCMoveManager& Move(NPC* npc) { return *npc->moveMgr; }
  static ChatBalloonPanel* WorldBalloon(NPC* npc) {
    auto* chat = npc->GetComponent<CharChatManager>();
    return chat ? chat->chatBallonPanel.get() : nullptr;
  }
  static NPCAnimManager& Anim(NPC* npc) { return *npc->animMgr; }
};

// Dressed from the common node's list, the NPC walks to a point on its right at 5 units a second
// in the mirrored side view, then faces front, idles and calls its end callback once; the walk
// back faces left unmirrored.
TEST_F(WorldNPC, WalksItsPathAt5UnitsASecondFacingTheTarget) {
  platform::App& app = Enter();
  NPC* npc = Spawn(app);
  platform::App::Scope s(app);
  EXPECT_EQ(npc->charData.name, "theHidden");
  EXPECT_EQ(Anim(npc).direction, WorldCharacterDirection::F);
  for (bool right : {true, false}) {
    const Vector2 from = At(npc);
    const Vector2 to = right ? Beside(true) : WorldLayout::Current()->spawn;
    int ended = 0;
    Move(npc).MoveToVec(to.x, to.y, [&] { ++ended; });
    EXPECT_TRUE(Move(npc).CheckMoving());
    EXPECT_EQ(Anim(npc).LastTrigger(), NPCAnimManager::kWalk);
    EXPECT_EQ(Anim(npc).direction, right ? WorldCharacterDirection::R_S : WorldCharacterDirection::L_S);
    EXPECT_FLOAT_EQ(Anim(npc).animTr->transform().localScale().x, right ? -1 : 1);
    ASSERT_TRUE(h.RunUntil([&] { return std::abs(At(npc).x - from.x) > 0.5f; }, 120)) << "the walk started";
    const float x0 = At(npc).x;
    h.StepSeconds(0.5f);
    EXPECT_NEAR(std::abs(At(npc).x - x0), 0.5f * NPCMoveManager::kSpeed, 0.15f);
    ASSERT_TRUE(h.RunUntil([&] { return ended > 0; }, 300));
    h.Step(10);
    EXPECT_EQ(ended, 1);
    EXPECT_LT(DistanceSq(At(npc), to), 1.0f) << "ends within a unit of the last waypoint";
    EXPECT_FALSE(Move(npc).CheckMoving());
    EXPECT_TRUE(Move(npc).reachedEndOfPath);
    EXPECT_EQ(Anim(npc).direction, WorldCharacterDirection::F);
    EXPECT_EQ(Anim(npc).LastTrigger(), NPCAnimManager::kIdle);
  }
}

// A new walk replaces the callback of the one under way; stopping ends the walk where it is with
// the current callback; stopping an idle NPC calls nothing.
TEST_F(WorldNPC, ANewWalkReplacesTheOldCallbackAndStopEndsIt) {
  platform::App& app = Enter();
  NPC* npc = Spawn(app);
  platform::App::Scope s(app);
  int first = 0, second = 0;
  const Vector2 to = Beside(true);
  Move(npc).MoveToVec(to.x, to.y, [&] { ++first; });
  h.StepSeconds(0.3f);
  Move(npc).MoveToVec(to.x, to.y, [&] { ++second; });
  h.StepSeconds(0.3f);
  Move(npc).StopNPCMove();
  const Vector2 stopped = At(npc);
  h.StepSeconds(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_LT(DistanceSq(At(npc), stopped), 1e-6f) << "a stopped NPC stays";
  Move(npc).StopNPCMove();
  EXPECT_EQ(second, 1);
}

// A line shows in the NPC's own balloon under its name, for a while, and its name tag shows the
// name; the world with the NPC is drawn.
TEST_F(WorldNPC, SaysItsLinesInABalloonUnderItsNameTag) {
  platform::App& app = Enter(kCode, true);
  NPC* npc = Spawn(app);
  platform::App::Scope s(app);
  bool tagged = false;
  for (const auto& tag : CharCanvasManager::Instance()->profileInfoPanelList)
    tagged |= tag && tag->gameObject()->activeSelf() && tag->txtNick->text() == "Walker";
  EXPECT_TRUE(tagged);
  npc->chatMgr->AddChat("Lovely day in the square!");
  EXPECT_EQ(npc->chatMgr->_cData.senderNick, "Walker");
  h.Step(3);
  ChatBalloonPanel* balloon = WorldBalloon(npc);
  ASSERT_TRUE(balloon) << "the world's balloon shows the line";
  EXPECT_TRUE(balloon->showing());
  EXPECT_EQ(balloon->chatText->text(), "Lovely day in the square!");
  EXPECT_FALSE(npc->chatMgr->chatBallonPanel->Showing()) << "not the NPC's own plain balloon";
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(app),
                                           dir.Picture("npc.png", "BRISORA_NPC_PNG"), shot));
  h.StepSeconds(ChatBalloonPanel::HoldSeconds(25, true) + 1);
  EXPECT_FALSE(balloon->showing()) << "the balloon goes after its time";
}

// The layout's walker is in the world, dressed from the common node's list: it walks to the next
// point of its path at 5 units a second in the walk animation, and says its first line there.
TEST_F(WorldNPC, TheLayoutsWalkerWalksItsPathAndSpeaksAtTheStop) {
  platform::App& app = Enter();
  platform::App::Scope s(app);
  NPC* npc = app.FindObjectOfType<NPCManager>()->GetNPC("Rowan");
  ASSERT_TRUE(npc);
  EXPECT_EQ(npc->charData.name, "npcWalker");
  const LayoutPath* path = WorldLayout::Current()->FindPath("npcWalker");
  ASSERT_TRUE(path && path->points.size() > 1);
  auto* walker = npc->GetComponent<NPCPathWalker>();
  ASSERT_TRUE(walker);
  ASSERT_TRUE(h.RunUntil([&] { return DistanceSq(At(npc), path->points[0]) > 0.25f; }, 120)) << "it set off";
  EXPECT_TRUE(npc->gameObject()->GetComponentInChildren<platform::anim::Animator>()->GetCurrentStateInfo().IsName("S_Walk"));
  const Vector2 from = At(npc);
  h.StepSeconds(0.5);
  EXPECT_NEAR(std::sqrt(DistanceSq(At(npc), from)), 0.5f * NPCMoveManager::kSpeed, 0.15f);
  ASSERT_TRUE(h.RunUntil([&] { return walker->stops() == 1; }, 600));
  EXPECT_LT(DistanceSq(At(npc), path->points[1]), 1.0f);
  h.Step(3);
  ChatBalloonPanel* balloon = WorldBalloon(npc);
  ASSERT_TRUE(balloon);
  EXPECT_TRUE(balloon->showing());
  EXPECT_EQ(balloon->chatText->text(), "Hello! A nice day for a walk.");
  EXPECT_TRUE(npc->gameObject()->GetComponentInChildren<platform::anim::Animator>()->GetCurrentStateInfo().IsName("F_Idle"));
}

// A drifter keeps inside its radius (radius 0: in place) and goes on cycling; a swayer keeps its
// angle inside its range.
TEST_F(WorldNPC, AmbientObjectsDriftAndSwayInsideTheirRanges) {
  platform::App& app = Enter();
  platform::App::Scope s(app);
  // The layout's decorations are in the world, drawn and moving.
  platform::GameObject* ambient = app.Find("World/Ambient");
  ASSERT_NE(ambient, nullptr);
  EXPECT_EQ(ambient->GetComponentsInChildren<FloatingAI>().size(), 2u);
  EXPECT_EQ(ambient->GetComponentsInChildren<BalloonAI>().size(), 1u);
  for (auto* r : ambient->GetComponentsInChildren<platform::render::SpriteRenderer>()) EXPECT_NE(r->sprite(), nullptr);
  struct Case {
    float radius;
  } const cases[] = {{0}, {2}};
  for (const Case& c : cases) {
    platform::GameObject* go = platform::GameObject::Create("floater");
    go->transform().set_position({3, 4, 0});
    auto* f = go->AddComponent<FloatingAI>();
    f->radius = c.radius;
    f->duration = {0.2f, 0.4f};
    float worst = 0;
    for (int i = 0; i < 120; ++i) {
      h.Step();
      const platform::Vector3 p = go->transform().position();
      worst = std::max(worst, std::hypot(p.x - 3, p.y - 4));
    }
    EXPECT_LE(worst, c.radius + 1e-4f) << c.radius;
    EXPECT_GE(f->cycles, 4) << c.radius;
    platform::Destroy(go);
  }
  platform::GameObject* go = platform::GameObject::Create("balloon");
  auto* b = go->AddComponent<BalloonAI>();
  b->changeDuractionRange = {0.2f, 0.3f};
  b->rotationRange = {-10, 10};
  for (int i = 0; i < 120; ++i) {
    h.Step();
    float z = go->transform().localEulerAngles().z;
    if (z > 180) z -= 360;
    EXPECT_LE(std::abs(z), 10.01f);
  }
  EXPECT_GE(b->cycles, 4);
}

}  // namespace
}  // namespace brisora
