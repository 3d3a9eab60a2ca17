#pragma once
// Names every studio picture: a kind's prefix followed by the catalogue index ("studio_sticker_3"),
// and for an animated sticker its further frames "<name>_1" to "<name>_29". One per studio scene,
// reached through Instance() of the current App; the atlas is set in the scene.

#include <memory>
#include <string>
#include <vector>

#include "studio/records/StudioObjectType.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"

namespace brisora {

class StudioSpriteContainer : public platform::Behaviour<StudioSpriteContainer> {
 public:
  StudioSpriteContainer() = default;
  StudioSpriteContainer(const StudioSpriteContainer&) = delete;
  using SpritePtr = std::shared_ptr<platform::render::Sprite>;
  static constexpr const char* NAME_BACKGROUND = "studio_background_";
  static constexpr const char* NAME_STICKER = "studio_sticker_";
  static constexpr const char* NAME_SPEECHBUBBLE = "studio_speechbubble_";
  static constexpr const char* NAME_FRAME = "studio_frame_";
  static constexpr int kMaxStickerFrame = 29;
  static constexpr const char* kAtlasName = "Studio";

  std::shared_ptr<platform::render::SpriteAtlas> atlas;  // scene

  static StudioSpriteContainer* Instance();

  // The sprite of a kind and index; null for another kind or a name the atlas lacks.
  SpritePtr GetSprite(StudioObjectType type, int index) const;
  // The plain sticker (when present) and its frames 1.. up to the first missing one.
  std::vector<SpritePtr> GetStickerSprites(int index) const;
  bool IsSingleSticker(int index) const;

  static std::string SpriteName(StudioObjectType type, int index);

  void Awake() override;
  void OnDestroy() override;

 private:
  SpritePtr Find(const std::string& name) const;
};

}  // namespace brisora
