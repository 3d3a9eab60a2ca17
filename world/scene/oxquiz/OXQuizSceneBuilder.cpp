/*
 * Describes the quiz hall as a variant and lets the shared world builder do the building. Build
 * takes the layout from a cache kept as an App service, then passes two hooks that the builder
 * calls back for the hall's parts and the root component.
 */
#include "world/scene/oxquiz/OXQuizSceneBuilder.h"

#include <memory>
#include <string>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "world/activities/oxquiz/OXQuizPlaceBuilder.h"
#include "world/scene/oxquiz/OXQuizManager.h"
#include "world/layout/WorldLayout.h"
#include "world/npc/NPCManager.h"
#include "world/scene/WorldSceneBuilder.h"

namespace brisora {

namespace {

struct HallLayout : platform::Service {
  bool read = false;
  std::unique_ptr<WorldLayout> layout;
};

const WorldLayout* Hall() {
  auto& cache = platform::App::Current().services().GetOrCreate<HallLayout>();
  if (cache.read) return cache.layout.get();
  // Set before the parse, so a failure is remembered too: later calls return null without reading
  // or logging again.
  cache.read = true;
  const auto text = platform::data::Resources::Instance().LoadText(OXQuizSceneBuilder::kLayout);
  auto parsed = text ? WorldLayout::Parse(*text)
                     : platform::data::Result<WorldLayout>(platform::data::Error{"missing"});
  if (!parsed.ok()) {
    platform::Log::Error(std::string("the OX quiz hall cannot be read: ") + parsed.error());
    return nullptr;
  }
  cache.layout = std::make_unique<WorldLayout>(std::move(parsed.value()));
  return cache.layout.get();
}

}  // namespace

OXQuizManager* OXQuizSceneBuilder::Build() {
  WorldSceneBuilder::Variant hall{.layout = Hall(), .worldActivities = false};
  hall.extra = [](platform::GameObject* root, platform::GameObject* world) {
    NPCManager* npcs = root->GetComponentInChildren<NPCManager>(true);
    // Stands in as the list argument when no NPCManager exists, and is dropped when the hook
    // returns.
    std::vector<platform::Weak<NPC>> ignored;
    OXQuizPlaceBuilder::Build(root, world, OXQuizPlaceBuilder::Place{}, npcs ? npcs->npcs : ignored);
  };
  hall.addRoot = [](platform::GameObject* root) { return root->AddComponent<OXQuizManager>(); };
  // The cast holds only because addRoot above creates an OXQuizManager; change both together.
  return static_cast<OXQuizManager*>(WorldSceneBuilder::Build(hall));
}

}  // namespace brisora
