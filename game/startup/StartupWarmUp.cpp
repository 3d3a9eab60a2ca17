/*
 * Queues small loading jobs in Awake and runs them in order from Update, at most one a frame.
 * There are 2 + 8 + 5 = 15 steps, so the first runs on frame 2 and the last on frame 16, after
 * which done() holds.
 */
#include "game/startup/StartupWarmUp.h"

#include "app/base/TextDataContainer.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {

void StartupWarmUp::Awake() {
  using Atlases = platform::render::AtlasLibrary;
  // The steps keep a reference to the app, so it must outlive this queue.
  platform::App& app = this->app();
  steps_.emplace_back([] { TextDataContainer::Init(); });
  steps_.emplace_back([] { ItemDataContainer::Init(); });
  for (std::string_view name : kAtlases) steps_.emplace_back([&app, name] { Atlases::Of(app).Get(name); });
  for (const auto& [atlas, sprite] : kPageSprites)
    steps_.emplace_back([&app, atlas, sprite] { Atlases::Of(app).GetSprite(atlas, sprite); });
}

void StartupWarmUp::Update() {
  // The splash's own first frame rasters its text: start on the next one.
  if (++frames_ > 1 && !done()) steps_[next_++]();
}

}  // namespace brisora
