// Click listeners with owners, tapped through the event system as a player taps.

#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "platform/ui/Image.h"

namespace platform::ui {
namespace {

// Gives one button two listeners, one owned by the canvas and one by a popup, and ends the popup
// at a different moment in each case. The canvas listener must hear every tap, which shows that
// the click itself arrived and that a dead owner silences only its own listener.
TEST(ButtonTest, TapReachesOnlyListenersWhoseOwnerLives) {
  enum class Fate { Lives, DestroyedBetweenPressAndRelease, DestroyedAndSwept, ParentDestroyed, ClosedByEarlierListener };
  struct Case {
    const char* name;
    Fate fate;
    bool popupHears;
  };
  const Case cases[] = {
      {"owner alive", Fate::Lives, true},
      {"owner destroyed between press and release", Fate::DestroyedBetweenPressAndRelease, false},
      {"owner destroyed and swept before the tap", Fate::DestroyedAndSwept, false},
      {"owner component under a destroyed parent", Fate::ParentDestroyed, false},
      {"owner destroyed by an earlier listener of the same click", Fate::ClosedByEarlierListener, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiTestKit kit;
    GameObject* go = kit.Make("btnClose", {300, 150}, {0, 0});
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    GameObject* screen = GameObject::Create("screen");
    GameObject* popup = GameObject::Create("popup", screen);
    Component* popupPart = popup->AddComponent<Component>();
    std::vector<std::string> heard;
    // Added first because listeners run in the order they were added: this one can destroy the
    // popup before the popup's own turn in the same click.
    button->onClick.Add(kit.canvasObject(), [&] {
      heard.push_back("canvas");
      if (c.fate == Fate::ClosedByEarlierListener) Destroy(popup);
    });
    button->onClick.Add(popupPart, [&] { heard.push_back("popup"); });

    // The step that follows sweeps the popup away, so the tap meets an owner that is already gone.
    if (c.fate == Fate::DestroyedAndSwept) Destroy(popup);
    // The popup is a child of the screen and goes with it, though it was never destroyed directly.
    if (c.fate == Fate::ParentDestroyed) Destroy(screen);
    kit.harness().Step();
    kit.input().InjectTap(UiTestKit::Screen({0, 0}));
    kit.harness().Step();  // the press; the release and its click come in the next frame
    if (c.fate == Fate::DestroyedBetweenPressAndRelease) Destroy(popup);
    kit.harness().Step();

    const std::vector<std::string> expected =
        c.popupHears ? std::vector<std::string>{"canvas", "popup"} : std::vector<std::string>{"canvas"};
    EXPECT_EQ(heard, expected);
    // A listener whose owner is gone no longer counts, so only the canvas one remains.
    EXPECT_EQ(button->onClick.Count(), c.popupHears ? 2u : 1u);
  }
}

}  // namespace
}  // namespace platform::ui
