#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WorldKit.h"
#include "app/base/LanguageManager.h"
#include "online/player/User.h"
#include "platform/cloud/InstanceConfig.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "world/character/CharStartMove.h"
#include "world/layout/WorldLayout.h"
#include "world/scene/ProfileMenuPanel.h"

namespace brisora {
namespace {

using platform::Vector2;

class WorldRoom : public WorldKit {
 protected:
  bool EachSees(std::initializer_list<platform::App*> apps, size_t avatars) {
    return h.RunUntil([&] {
      for (platform::App* a : apps)
        if (Avatars(*a) != avatars) return false;
      return true;
    }, 600);
  }
  // Taps the screen point over `target`'s body on `app`.
  void TapAvatar(platform::App& app, const world::Character* target) {
    testkit::Finger(h, app).Tap(ScreenOf(app, At(target) + Vector2{0, 2}));
  }
  // Walks the own avatar of `app` to the world point under `screen` and waits for the arrival on
  // every App given.
  bool WalkTo(platform::App& app, Vector2 screen, std::initializer_list<platform::App*> seen) {
    const std::string line = "walk " + Uid(app);
    std::vector<size_t> before;
    for (platform::App* a : seen) before.push_back(a->trace().Matching(line).size());
    testkit::Finger(h, app).Tap(screen);
    return h.RunUntil([&] {
      size_t i = 0;
      for (platform::App* a : seen)
        if (a->trace().Matching(line).size() <= before[i++]) return false;
      return true;
    }, 900);
  }
  // Walks the own avatar of `app` onto the seat object `seat` and takes it through its button.
  bool Sit(platform::App& app, const std::string& seat) {
    const std::string button = "btn" + seat;
    const platform::Vector3 at = app.Find(seat)->transform().position();
    for (int walk = 0; walk < 4 && !app.Find(button); ++walk) {
      Vector2 screen = ScreenOf(app, {at.x, at.y});
      screen = {std::clamp(screen.x, 150.0f, 930.0f), std::clamp(screen.y, 800.0f, 1300.0f)};
      if (!WalkTo(app, screen, {&app})) return false;
    }
    return Tap(app, button.c_str(), 120) &&
           h.RunUntil([&] { return Own(app)->GetWorldCharState() == WorldCharState::SITDOWN; }, 300);
  }
  int StoredHearts(platform::App& app) {
    std::string language;
    {
      platform::App::Scope s(app);
      language = LanguageManager::GetLanguageCode();
    }
    const auto& cfg = backend->instances();
    auto v = backend->AdminGet(cfg.instances()[cfg.IndexOf(platform::cloud::InstanceRole::Hashtag)].address,
                               language + "/worlds/" + RoomNetworkManager::WORLD_IDX + "/Heart");
    return v.ok() && v->is_number_integer() ? v->get<int>() : -1;
  }
  static int ShownHearts(platform::App& app) {
    platform::App::Scope s(app);
    return User::Instance()->worldData->Heart;
  }
  static void GiveHeart(platform::App& app) {
    platform::App::Scope s(app);
    WorldManager::Instance()->AddHeart();
  }
  static ProfileMenuPanel* Menu(platform::App& app) { return app.FindObjectOfType<ProfileMenuPanel>(true); }
  static bool MenuOpen(platform::App& app) {
    ProfileMenuPanel* m = Menu(app);
    return m && m->gameObject()->activeInHierarchy();
  }
};

// Two players of room 7 see both avatars and the room's code; A's walk arrives on B too; a third
// player who comes after it sees A where A stopped.
TEST_F(WorldRoom, PlayersSeeEachOtherAndALateJoinerSeesWhereAStopped) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  for (platform::App* app : {&a, &b}) {
    EXPECT_EQ(Text(*app, "textWorldHashtagName"), "#Square");
    h.Step();
  }
  EXPECT_EQ(Text(b, "textWorldPlayerCount"), "2/15");
  ASSERT_TRUE(WalkTo(a, kGroundTap, {&a, &b}));
  const Vector2 stopped = At(Own(a));
  EXPECT_LT(DistanceSq(At(AvatarOf(b, Uid(a))), stopped), 0.6f) << "B's copy of A arrived too";

  platform::App& c = Enter();
  ASSERT_TRUE(EachSees({&a, &b, &c}, 3));
  EXPECT_LT(DistanceSq(At(AvatarOf(c, Uid(a))), stopped), 0.01f) << "placed at A's CharPosX/Y";
}

// One who comes after A sat down sees A in its seated pose, not standing on the seat.
TEST_F(WorldRoom, ALateJoinerSeesASeatedPlayerSeated) {
  platform::App& a = Enter();
  ASSERT_TRUE(Sit(a, "Chair0"));
  h.Step(30);
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  EXPECT_TRUE(h.RunUntil([&] { return b.trace().Has("anim " + Uid(a) + " F_SitDown"); }, 300))
      << "B plays A's seated pose";
}

// Players entering one after another stand apart from the first frame, on open ground, and every
// client places each avatar where its owner stands.
TEST_F(WorldRoom, PlayersEnteringTogetherArriveApart) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  platform::App& c = Enter();
  ASSERT_TRUE(EachSees({&a, &b, &c}, 3));
  const std::vector<platform::App*> apps{&a, &b, &c};
  for (platform::App* owner : apps) {
    {
      platform::App::Scope s(*owner);
      ASSERT_TRUE(WorldLayout::Current());
      EXPECT_TRUE(WorldLayout::Current()->Walkable(At(Own(*owner))));
    }
    for (platform::App* viewer : apps)
      EXPECT_LT(DistanceSq(At(AvatarOf(*viewer, Uid(*owner))), At(Own(*owner))), 0.01f);
    for (platform::App* other : apps)
      if (other != owner) {
        EXPECT_GT(DistanceSq(At(Own(*owner)), At(Own(*other))), 2.5f * 2.5f);
      }
  }
}

// Tapping another player's avatar opens its menu over it and walks beside it; the menu follows the
// avatar while it walks and closes when its player leaves.
TEST_F(WorldRoom, ProfileMenuFollowsItsAvatarAndClosesWhenItsPlayerLeaves) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  ASSERT_TRUE(WalkTo(b, {860, 700}, {&a, &b}));
  TapAvatar(a, AvatarOf(a, Uid(b)));
  ASSERT_TRUE(MenuOpen(a));
  EXPECT_EQ(Menu(a)->userId(), Uid(b));
  const std::string nick = AvatarOf(a, Uid(b))->worldCharInfo().charData.name;
  EXPECT_EQ(Menu(a)->txt_nick->text(), nick);
  const Vector2 menuBefore = Menu(a)->GetComponent<platform::ui::RectTransform>()->anchoredPosition();
  testkit::Finger(h, b).Tap({300, 1100});
  h.Step(20);
  ASSERT_TRUE(MenuOpen(a));
  const Vector2 menuAfter = Menu(a)->GetComponent<platform::ui::RectTransform>()->anchoredPosition();
  EXPECT_GT(DistanceSq(menuBefore, menuAfter), 100.0f) << "the menu moved with B";
  const Vector2 over = ScreenOf(a, At(AvatarOf(a, Uid(b))) + Vector2{0, 5.3f});
  EXPECT_NEAR(menuAfter.x, over.x - 540, 1.0f);

  {
    platform::App::Scope s(b);
    RoomNetworkManager::Instance().LeaveRoom();
  }
  ASSERT_TRUE(EachSees({&a}, 1));
  EXPECT_FALSE(MenuOpen(a)) << "closed when B left";
}

// A tap on another player's avatar shows the pointer over it for 3 s; a tap on the ground takes
// it away at once.
TEST_F(WorldRoom, ATappedAvatarShowsThePointerForThreeSeconds) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  ASSERT_TRUE(WalkTo(b, {860, 700}, {&a, &b}));
  const auto pointerShown = [&] {
    platform::GameObject* icon = AvatarOf(a, Uid(b))->gameObject()->FindChild("noteIconPanel/icon_pointer");
    return icon && icon->activeInHierarchy();
  };
  EXPECT_FALSE(pointerShown());
  TapAvatar(a, AvatarOf(a, Uid(b)));
  EXPECT_TRUE(pointerShown());
  h.StepSeconds(2.5);
  EXPECT_TRUE(pointerShown());
  EXPECT_TRUE(h.RunUntil([&] { return !pointerShown(); }, 60)) << "gone after 3 s";
  TapAvatar(a, AvatarOf(a, Uid(b)));
  ASSERT_TRUE(pointerShown());
  testkit::Finger(h, a).Tap({300, 1100});
  EXPECT_FALSE(pointerShown()) << "the next tap hides it";
}

// Either player's tap on the other's avatar opens that avatar's menu, the one who came second too
// (its copy of the first avatar was made before its world had started).
TEST_F(WorldRoom, EachPlayerOpensTheOthersMenuByATapOnItsAvatar) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  ASSERT_TRUE(WalkTo(a, {860, 700}, {&a, &b}));
  h.StepSeconds(0.5);
  struct Case {
    platform::App* tapper;
    platform::App* target;
  } const cases[] = {{&b, &a}, {&a, &b}};
  for (const Case& c : cases) {
    TapAvatar(*c.tapper, AvatarOf(*c.tapper, Uid(*c.target)));
    EXPECT_TRUE(MenuOpen(*c.tapper)) << Uid(*c.tapper);
    EXPECT_EQ(Menu(*c.tapper)->userId(), Uid(*c.target));
  }
}

// A heart is counted once in the backend by its giver, whatever the number of clients and rooms
// of the hashtag: two rooms' hearts add up, where writing each client's cached count would lose one.
TEST_F(WorldRoom, HeartsOfRoomsOfOneHashtagAddUp) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  platform::App& c = Enter(kCode + 1);
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  ASSERT_TRUE(h.RunUntil([&] { return StoredHearts(a) >= 0; }, 300));
  const int stored = StoredHearts(a), shownB = ShownHearts(b), shownC = ShownHearts(c);
  GiveHeart(a);
  GiveHeart(c);
  ASSERT_TRUE(h.RunUntil([&] { return ShownHearts(b) == shownB + 1; }, 300)) << "B sees A's heart";
  h.Step(30);
  EXPECT_EQ(StoredHearts(a), stored + 2);
  EXPECT_EQ(ShownHearts(b), shownB + 1) << "counted once on B";
  EXPECT_EQ(ShownHearts(c), stored + 2) << "the giver shows the backend's total";
  (void)shownC;
}

// $BRISORA_WORLD_PNG keeps the picture: three avatars overlapping at three depths.
TEST_F(WorldRoom, ScreenshotOfThreeAvatarsAtDifferentDepths) {
  platform::App& a = Enter(kCode, true);
  platform::App& b = Enter();
  platform::App& c = Enter();
  ASSERT_TRUE(EachSees({&a, &b, &c}, 3));
  const Vector2 behind{1.0f, 1.2f}, before{-1.0f, -1.2f};
  for (auto [app, to] : {std::pair{&b, behind}, std::pair{&c, before}}) {
    platform::App::Scope s(*app);
    CharStartMove move(to);
    Own(*app)->DoBehaviour(move);
  }
  ASSERT_TRUE(h.RunUntil([&] {
    return DistanceSq(At(AvatarOf(a, Uid(b))), behind) < 0.6f && DistanceSq(At(AvatarOf(a, Uid(c))), before) < 0.6f;
  }, 600));
  h.Step(120);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  platform::render::Renderer* renderer = platform::render::Renderer::Find(a);
  ASSERT_TRUE(renderer);
  ASSERT_TRUE(testkit::ScreenPicture::Take(*renderer, dir.Picture("world.png", "BRISORA_WORLD_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks({540, 1060}, {300, 300})) << "the avatars stand in the middle";
}

}  // namespace
}  // namespace brisora
