#pragma once
// Reads what the title and the first scenes after it build from, one piece a frame while the splash
// plays: the language table, the item catalogue, atlas manifests and the atlas pages those scenes
// draw. The pieces go into the same caches the scenes read, so a scene that comes first just reads
// them itself.

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/widgets/UiSkin.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/items/ItemIconCache.h"
#include "avatar/rig/CharacterRigBuilder.h"
#include "game/startup/GameScenes.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class StartupWarmUp : public platform::Behaviour<StartupWarmUp> {
 public:
  // Manifests the title and the first avatar scenes look up.
  static constexpr std::string_view kAtlases[] = {
      UiSkin::kAtlas,
      ItemIconCache::kAtlasName,
      GameScenes::kTitleAtlas,
      CharacterSpriteContainer::kFrontAtlasName,
      CharacterSpriteContainer::kSideAtlasName,
      CharacterSpriteContainer::kEmogeAtlasName,
      CharacterSpriteContainer::kEmotionAtlasName,
      CharacterRigBuilder::kSkinAtlas,
  };
  // A sprite on each page those scenes draw first; making it decodes its page.
  static constexpr std::pair<std::string_view, std::string_view> kPageSprites[] = {
      {UiSkin::kAtlas, UiSkin::kPanel},
      {UiSkin::kAtlas, "icon_coin"},
      {UiSkin::kAtlas, "bg_title"},
      {GameScenes::kTitleAtlas, "title_logo_en"},
      {CharacterRigBuilder::kSkinAtlas, "layer_f_head"},
  };

  void Awake() override;
  void Update() override;
  bool done() const { return next_ >= steps_.size(); }

 private:
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
  int frames_ = 0;
};

}  // namespace brisora
