/*
 * Runs the scripted goose tutorial for one player: the goose walks, honks and lays an egg, which
 * pays coins if it is collected in time and vanishes if not. EnterAndPlay() builds the places,
 * starts the script and records coin flights; the tests then step the game until the goose or egg
 * reaches the wanted state. Coins and flights are read afterwards to see what was paid.
 */
#include <gtest/gtest.h>

#include "app/base/LanguageManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"
#include "tests/world/activities/ActivityFixture.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CurrencyFlight.h"
#include "world/activities/tutorial/EggForTutorial.h"
#include "world/activities/tutorial/EggForTutorialInteract.h"
#include "world/activities/tutorial/GooseForTutorial.h"
#include "world/activities/tutorial/Tutorial.h"
#include "world/activities/tutorial/TutorialManager.h"
#include "world/chat/ChatBalloonPanel.h"

namespace brisora::test {
namespace {

using platform::Vector2;
using rooms_test::Peer;

class GooseTutorialTest : public ActivityWorld {
 protected:
  GooseTutorialTest() { places = 0; }

  Peer& EnterAndPlay(const std::string& uid) {
    Peer& p = Enter(uid);
    As(p, [&] {
      // The places are built before the manager is set up and the script is started, so they are
      // there when the goose needs them.
      ActivityPlaces::BuildTutorial(*p.app->Find("World"), {-10, 6}, {4, 4}, {10, 7});
      auto* mgr = world::TutorialManager::Instance();
      mgr->InitTutorialMgr();
      mgr->PlayGooseTutorial();
      // Packs each flight into one number, icons times 100 plus the coins per icon, so 5 icons of
      // 10 become 510. The handler writes to a member of the test, so the test object must outlive
      // its calls.
      CurrencyFlight::Install(*p.app,
                              [this](bool, int icons, int each, Vector2) { flights.push_back(icons * 100 + each); });
    });
    return p;
  }
  // Needs EnterAndPlay() to have run, since the manager and egg are dereferenced without a check.
  // The tests call it while the egg is not shown yet, so the search includes hidden children.
  static world::EggForTutorial& Egg(Peer& p) {
    platform::App::Scope s(*p.app);
    return *p.app->Find("TutorialManager")->GetComponentInChildren<world::EggForTutorial>(true);
  }
  static int Coins(Peer& p) {
    int c = 0;
    As(p, [&] { c = User::Instance()->userData.coin; });
    return c;
  }
  std::vector<int> flights;
};

TEST_F(GooseTutorialTest, TheGooseHonksLaysAndItsEggPaysFiftyCoinsOnce) {
  Peer& a = EnterAndPlay("uA");
  Peer& b = Enter("uB");
  std::string honk;
  // The trace holds the translated text, so the expected word is translated inside A's App.
  As(a, [&] { honk = LanguageManager::TranslateLanguage("word_honk"); });
  ASSERT_TRUE(h.RunUntil([&] { return a.app->trace().Has("balloon goose \"" + honk + "\""); }, 10 * 60));
  h.Step();
  As(a, [&] {
    auto* goose = a.app->Find("TutorialManager")->GetComponentInChildren<world::GooseForTutorial>(true);
    EXPECT_TRUE(goose->balloon->showing()) << "the honk shows in the goose's balloon";
    EXPECT_TRUE(goose->animTr->GetComponent<platform::anim::Animator>()->GetCurrentStateInfo().IsName("Yell"));
  });
  ASSERT_TRUE(h.RunUntil([&] { return Egg(a).shown(); }, 10 * 60));
  const platform::Vector3 at = Egg(a).transform().position();
  // Dist2 gives a squared distance, so the limit of 1.9 units is squared too, to 3.61. Height is
  // left out.
  EXPECT_LT(ActivityFx::Dist2({at.x, at.y}, {4, 4}), 1.9f * 1.9f) << "laid where the goose stopped";
  EXPECT_FALSE(b.app->Find("TutorialManager")) << "nobody else sees the scripted goose";
  // Puts the player about 0.58 units from (4, 4), close enough to the egg for its button to
  // appear.
  Place(a, {4.5f, 3.7f});
  platform::ui::EventSystem::Of(*a.app);
  testkit::Finger finger(h, *a.app);
  platform::GameObject* button = finger.WaitFor("btnEggForTutorial", 30);
  ASSERT_TRUE(button);
  std::string caption;
  As(a, [&] { caption = LanguageManager::TranslateLanguage(world::EggForTutorialInteract::kLabelKey); });
  EXPECT_FALSE(caption.empty());
  EXPECT_EQ(button->GetComponentInChildren<platform::ui::Label>(true)->text(), caption) << "the button says what it does";
  ASSERT_TRUE(finger.Tap(button));
  EXPECT_EQ(Coins(a), 50);
  // Comparing the whole list also proves that there was a single flight, and 5 icons of 10 match
  // the 50 coins.
  EXPECT_EQ(flights, (std::vector<int>{5 * 100 + 10}));
  EXPECT_FALSE(Egg(a).shown());
  // Collecting the egg is not the end of the script; the tutorial marks itself finished some time
  // later.
  ASSERT_TRUE(h.RunUntil(
      [&] {
        platform::App::Scope s(*a.app);
        return world::TutorialManager::Instance()->curTutorial->finished;
      },
      10 * 60));
}

TEST_F(GooseTutorialTest, AnEggLeftTenSecondsDisappearsAndPaysNothing) {
  Peer& a = EnterAndPlay("uA");
  ASSERT_TRUE(h.RunUntil([&] { return Egg(a).shown(); }, 10 * 60));
  // The two waits fall on either side of the 10 s limit: the egg is still there after 9.8 s and
  // gone after 10.2 s.
  h.StepSeconds(9.8);
  EXPECT_TRUE(Egg(a).shown());
  h.StepSeconds(0.4);
  EXPECT_FALSE(Egg(a).shown());
  EXPECT_EQ(Coins(a), 0);
}

}  // namespace
}  // namespace brisora::test
