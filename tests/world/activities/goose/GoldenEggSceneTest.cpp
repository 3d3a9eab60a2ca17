#include <gtest/gtest.h>

#include "app/base/LanguageManager.h"
#include "platform/rooms/NetworkView.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"
#include "tests/world/scene/WorldKit.h"
#include "world/activities/goose/GoldenEggInteract.h"
#include "world/activities/goose/GoldenGoose.h"
#include "world/activities/goose/GoldenGooseManager.h"

namespace brisora {
namespace {

using platform::App;
using platform::Vector2;

class EggScene : public WorldKit {
 protected:
  static constexpr const char* kButton = "btngoldenEgg";

  static GoldenGooseManager& Goose(App& app) {
    return *app.Find("GoldenGooseManager")->GetComponent<GoldenGooseManager>();
  }
  // The master lays an egg at `at`, as its schedule does.
  void Lay(App& master, Vector2 at) {
    {
      App::Scope s(master);
      GoldenGooseManager& goose = Goose(master);
      goose.view()->RPC(GoldenGooseManager::kComponent, "RPCSpawnGoldenEgg", platform::rooms::RpcTarget::All,
                        goose.goldenGoose->Position(), at);
    }
    h.Step(10);
  }
  static bool Won(App& viewer, App& winner) { return viewer.trace().Has("egg " + Uid(winner)); }
};

// B and C stand at the egg with its button up; C takes it. B's button goes with the egg, and does
// not come back with the next egg while B stands 5 units away; walking up to it offers it again.
TEST_F(EggScene, TheClaimButtonGoesWithItsEgg) {
  App& a = Enter();
  App& b = Enter();
  App& c = Enter();
  const Vector2 egg = At(Own(b)) + Vector2{3, 0};
  Lay(a, egg);
  Place(b, egg);
  Place(c, egg);
  testkit::Finger fb(h, b), fc(h, c);
  platform::GameObject* button = fb.WaitFor(kButton, 30);
  ASSERT_TRUE(button) << "B is offered the egg";
  {
    App::Scope s(b);
    const std::string caption = LanguageManager::TranslateLanguage(GoldenEggInteract::kLabelKey);
    EXPECT_FALSE(caption.empty());
    EXPECT_EQ(button->GetComponentInChildren<platform::ui::Label>(true)->text(), caption) << "the button says what it does";
  }
  ASSERT_TRUE(fc.Tap(kButton));
  ASSERT_TRUE(h.RunUntil([&] { return Won(b, c); }, 120));
  h.Step(2);
  EXPECT_FALSE(b.Find(kButton)) << "the egg is gone";

  Place(b, egg + Vector2{5, 0});
  Lay(a, egg);
  EXPECT_FALSE(fb.WaitFor(kButton, 60)) << "the next egg is not offered from 5 units away";

  Place(b, egg);
  ASSERT_TRUE(fb.Tap(kButton)) << "walking up to the egg offers it";
  EXPECT_TRUE(h.RunUntil([&] { return Won(a, b); }, 120));
}

}  // namespace
}  // namespace brisora
