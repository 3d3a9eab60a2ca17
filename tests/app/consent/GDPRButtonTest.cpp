/*
 * A press must bring the consent dialog back even though an earlier answer is stored, and outside
 * the region the button's object must already be inactive on creation. MakeButton ties forceEvent
 * to a counter, through which the second test sees the event raised once after Agree.
 */
#include "app/consent/GDPRButton.h"

#include <gtest/gtest.h>

#include "ConsentTestKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brisora {
namespace {

platform::GameObject* MakeButton(int* raised) {
  auto* go = platform::GameObject::Create("btnGDPR");
  go->AddComponent<platform::ui::Image>();
  go->AddComponent<platform::ui::Button>();
  go->AddComponent<GDPRButton>()->forceEvent = [raised] { ++*raised; };
  return go;
}

TEST(GDPRButton, HiddenOutsideTheRegion) {
  ConsentTestKit kit({"United States"});
  int raised = 0;
  EXPECT_FALSE(MakeButton(&raised)->activeSelf());
}

TEST(GDPRButton, OpensTheDialogAgainAndRaisesItsEventAtTheEnd) {
  ConsentTestKit kit;
  platform::data::Settings::Instance().SetInt("GDPREnded", 1);
  // The finished mark has to be stored before this restart, so that the new start treats the
  // question as already answered.
  kit.Restart();
  int raised = 0;
  platform::GameObject* go = MakeButton(&raised);
  ASSERT_TRUE(go->activeSelf());
  go->GetComponent<platform::ui::Button>()->Press();
  kit.harness().Step();
  EXPECT_TRUE(kit.Shown("PopupJustAMoment"));
  kit.Tap("PopupJustAMoment/ButtonAgree");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(kit.Stored("GDPRState"), 1);
}

}  // namespace
}  // namespace brisora
