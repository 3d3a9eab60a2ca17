#include <gtest/gtest.h>

#include <string>

#include "FindObjectWorld.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "world/activities/findobject/FindObjectPanel.h"
#include "world/activities/findobject/FindObjectPlaces.h"
#include "world/activities/findobject/FindObjectPlayPanel.h"
#include "world/npc/NPCBalloon.h"
#include "world/npc/NPCChatManager.h"

namespace brisora {
namespace {

using platform::App;
using platform::Vector2;

class FindObjectHost : public FindObjectWorld {
 protected:
  static FindObjectNPC& Host(App& app) { return *Game(app).findObjNPC; }
  static int Said(App& app, const char* key, int value) {
    App::Scope s(app);
    return Count(app, "host " + ChatTexts::Format(key, std::to_string(value)));
  }
  // The own avatar walks off and up to the host again.
  void Approach(App& app) {
    Place(app, Flat(*Host(app).gameObject()) + Vector2{0, -8});
    h.Step(5);
    Place(app, Flat(*Host(app).gameObject()));
    h.Step(5);
  }
};

// During WAIT a player walking up hears the minutes to the next game by the device clock, once in
// 60 s; walking up during a hunt starts nothing.
TEST_F(FindObjectHost, TellsAnApproachingPlayerTheMinutesToTheGameOnceAMinute) {
  App& a = Join();
  SetClock(At(12, 23, 15));
  Reschedule(a);
  ASSERT_TRUE(h.RunUntil([&] { return Game(a).step == FindObjectGameStep::WAIT; }, 30));
  {
    App::Scope s(a);
    EXPECT_EQ(Host(a).npcName,
              "[" + ChatTexts::Text("popup_find_the_hidden_title") + "]\n" + ChatTexts::Text("word_find_hidden_host"));
  }
  Approach(a);
  EXPECT_EQ(Said(a, "message_find_hidden_idle_1", 6), 1);
  h.StepSeconds(15);  // the lines are over
  EXPECT_EQ(Said(a, "message_find_hidden_idle_2", 6), 1);
  Approach(a);
  EXPECT_EQ(Count(a, "host "), 2) << "again within 60 s";
  SetClock(Now().AddSeconds(50));
  Approach(a);
  EXPECT_EQ(Said(a, "message_find_hidden_idle_1", 5), 1) << "more than 60 s later, at 12:24:15 and after";

  h.StepSeconds(15);
  {
    App::Scope s(a);
    Game(a).StartGame();  // the master's start, here without the three players it waits for
  }
  ASSERT_TRUE(h.RunUntil([&] { return Hidden(a) != nullptr; }, 60 * 15));
  const int before = Count(a, "host ");
  Approach(a);
  h.StepSeconds(1);
  EXPECT_EQ(Count(a, "host "), before) << "no idle lines during a hunt";
}

// $BRISORA_FINDOBJECT_PNG keeps the picture of a hunt: the hint panel at the top left, the host beside
// the player.
TEST_F(FindObjectHost, AHuntShowsTheHintAndTheHost) {
  App& a = Join(true);
  SetClock(At(12, 23, 15));
  Place(a, Flat(*Host(a).gameObject()) + Vector2{-4, 0});
  h.StepSeconds(2);
  {
    App::Scope s(a);
    Game(a).StartGame();
  }
  ASSERT_TRUE(h.RunUntil([&] { return Hidden(a) != nullptr; }, 60 * 15));
  h.StepSeconds(0.5);
  FindObjectPlayPanel* play = Host(a).findObjectPanel->playPanel.get();
  ASSERT_TRUE(play && play->gameObject()->activeInHierarchy());
  EXPECT_EQ(play->imgTargetFindObject->sprite(), Hidden(a)->findObjectHintSprite);
  EXPECT_EQ(play->imgRectTr->sizeDelta(), (Vector2{20, 20}));
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(platform::render::Renderer::Of(a),
                                           dir.Picture("findobject.png", "BRISORA_FINDOBJECT_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks(Vector2{540, 960 - 25} + FindObjectPlaces::kPanelAt, {140, 140})) << "the hint picture";
  EXPECT_TRUE(shot.HasMarks(ScreenOf(a, Flat(*Host(a).gameObject()) + Vector2{0, 2}), {60, 120})) << "the host";

  // Beside the object: it shows at its hiding place with the spot's button.
  const Vector2 hidden = Flat(*Hidden(a)->gameObject());
  Place(a, hidden + Vector2{-0.7f, 0});
  h.StepSeconds(1);
  ASSERT_TRUE(
      shot.Take(platform::render::Renderer::Of(a), dir.Picture("spot.png", "BRISORA_FINDOBJECT_SPOT_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks(ScreenOf(a, hidden + Vector2{0, 0.5f}), {40, 40})) << "the object";
  platform::GameObject* button = a.Find("btn" + Hidden(a)->gameObject()->name());
  EXPECT_TRUE(button && button->activeInHierarchy()) << "the spot's button";
}

}  // namespace
}  // namespace brisora
