#include "game/startup/StartupWarmUp.h"

#include <gtest/gtest.h>

#include <string>

#include "app/base/TextDataContainer.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasLibrary.h"
#include "StartupTestKit.h"

namespace brisora {
namespace {

using WarmUp = StartupKit;

bool WarmedUp(platform::App& app) {
  platform::GameObject* go = app.Find("StartupWarmUp");
  auto* warm = go ? go->GetComponent<StartupWarmUp>() : nullptr;
  return warm && warm->done();
}

}  // namespace

// Everything on the list is read while the splash still plays, and names a shipped atlas and
// picture: a renamed one would leave its reading to the frame that builds the next scene.
TEST_F(WarmUp, TheSplashReadsTheFirstScenesTablesAndPicturesBeforeTheTitle) {
  platform::App& app = Boot(h);
  ASSERT_TRUE(h.StepUntil([&] { return WarmedUp(app) || InScene(app, "Title"); }, 600));
  ASSERT_TRUE(InScene(app, GameScenes::kStartScene)) << "the splash ended before the warm-up did";

  platform::App::Scope scope(app);
  EXPECT_TRUE(TextDataContainer::IsInit());
  EXPECT_TRUE(ItemDataContainer::IsInit());
  auto& atlases = platform::render::AtlasLibrary::Of(app);
  for (std::string_view name : StartupWarmUp::kAtlases) EXPECT_NE(atlases.Get(name), nullptr) << name;
  for (const auto& [atlas, sprite] : StartupWarmUp::kPageSprites) {
    auto a = atlases.Get(atlas);
    ASSERT_NE(a, nullptr) << atlas;
    EXPECT_TRUE(a->sheet() && a->sheet()->Has(sprite)) << atlas << "/" << sprite << " has no picture";
  }
}

}  // namespace brisora
