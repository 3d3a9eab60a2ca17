/*
 * Drives Finger against a small canvas and counts button clicks to see whether a tap really
 * arrived. The order of the fixture's members matters: the App comes from the harness, and the
 * scope and the finger need that App. One test covers refusals and their messages; the other
 * covers waiting, with a routine that activates the button later.
 */
#include "tests/common/Finger.h"

#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace testkit {
namespace {

using platform::GameObject;
namespace ui = platform::ui;

struct FingerTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  Finger finger{h, app};
  GameObject* canvas = nullptr;
  int clicks = 0;

  FingerTest() {
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::CanvasScaler>();
  }
  GameObject* Panel(const char* name, platform::Vector2 size, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : canvas);
    go->AddComponent<ui::RectTransform>()->set_sizeDelta(size);
    go->AddComponent<ui::Image>();
    return go;
  }
  GameObject* CountedButton(const char* name) {
    GameObject* go = Panel(name, {300, 120});
    go->AddComponent<ui::Button>()->onClick.Add([this] { ++clicks; });
    return go;
  }
};

TEST_F(FingerTest, TapsOnlyWhatItReachesAndNamesWhatCoversTheRest) {
  GameObject* button = CountedButton("btnPlay");
  GameObject* caption = GameObject::Create("caption", button);
  caption->AddComponent<ui::RectTransform>()->set_sizeDelta({200, 80});
  // The label lets raycasts through, so a tap at the caption's centre finds the button that holds
  // it on top.
  caption->AddComponent<ui::Label>()->set_raycastTarget(false);
  // Created after the button under the same canvas and as large as the reference screen, so it
  // lies over the button's centre.
  GameObject* cover = Panel("Cover", {1080, 1920});
  h.Step();

  const ::testing::AssertionResult covered = finger.Tap(button);
  EXPECT_FALSE(covered);
  EXPECT_STREQ(covered.message(), "'Canvas/Cover' is over 'Canvas/btnPlay'");
  EXPECT_EQ(clicks, 0);

  cover->SetActive(false);
  EXPECT_TRUE(finger.Tap(button));
  EXPECT_TRUE(finger.Tap(caption)) << "the button holding it takes the tap";
  EXPECT_EQ(clicks, 2);

  button->SetActive(false);
  EXPECT_FALSE(finger.Tap(button));
  EXPECT_FALSE(finger.Tap(nullptr));
  EXPECT_EQ(clicks, 2);
}

TEST_F(FingerTest, TapByNameWaitsForTheObjectUpToTheFrameLimit) {
  GameObject* late = CountedButton("btnLate");
  late->SetActive(false);
  // The object is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, while captures would die with the temporary lambda.
  app.routines().Start(nullptr, [](GameObject* g) -> platform::Routine {
    co_await platform::WaitForSeconds(0.5f);
    g->SetActive(true);
  }(late));

  h.set_wallBudget(0);  // the frame limit alone
  // The half second must outlast the 10 + 5 frames tried first and end within the 60 that follow.
  const ::testing::AssertionResult early = finger.Tap("btnLate", 10);
  EXPECT_FALSE(early);
  EXPECT_STREQ(early.message(), "no active 'btnLate' after 10 frames");
  EXPECT_EQ(finger.WaitFor("btnLate", 5), nullptr);
  EXPECT_EQ(finger.WaitFor("Canvas/btnLate", 60), late);
  // A limit of 0 still checks once, so an object that is already up is tapped without waiting.
  EXPECT_TRUE(finger.Tap("btnLate", 0));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace testkit
