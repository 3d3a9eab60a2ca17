#pragma once
// Item icons: the picture of item code c of part type t is "<TYPE>_<c - base of t>" in the current
// icon atlas (set by every cache component that wakes; the last one wins). The component also runs
// the authoring pass that renders every item of types 1..22 and writes one PNG per icon under the
// data folder ("8.Texture/ItemIcon/<TYPE>/<TYPE>_<index>.png"). A cache that wakes after a full
// pass removes its own object; otherwise it is kept across scene loads.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/avatar/CharacterData.h"
#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture.h"

namespace brisora {

class ItemIconCache : public platform::Behaviour<ItemIconCache> {
 public:
  using TexturePtr = std::shared_ptr<platform::render::Texture>;
  using CaptureDone = std::function<void(const std::vector<TexturePtr>&)>;
  static constexpr const char* kAtlasName = "ItemIcon";
  static constexpr const char* kIconFolder = "8.Texture/ItemIcon";

  // The atlas of all look-ups; null until a cache wakes or after UnUsedIcon.
  static std::shared_ptr<platform::render::SpriteAtlas> CurrectAtlas();
  // A full authoring pass has completed in this run.
  static bool IsCacheInit();
  static bool CheckInit() { return IsCacheInit(); }
  // Raised when a full authoring pass completes.
  static platform::Event<>& OnLoadEvent();

  // The icon of an item code (its base code is subtracted); null when the atlas lacks it.
  static std::shared_ptr<platform::render::Sprite> GetPartsIcon(int itemIndex, CharacterPartType type);
  static std::string IconName(int itemCode, CharacterPartType type);
  // Where the authoring pass writes the icon of (type, index), under the App's data folder.
  static std::filesystem::path IconFile(CharacterPartType type, int index);
  // The records to capture for a type: one per index 0..N, wearing base + index, no skin drawn.
  static std::vector<CharacterData> GetPartDataList(CharacterPartType partType);

  std::shared_ptr<platform::render::SpriteAtlas> iconAtlas;  // scene
  // The capture avatar and camera of the icon-capture tool: switch to a type's capture mode, and
  // render records (one texture each, in order) then call back.
  std::function<void(CharacterPartType)> setCaptureMode;
  std::function<void(std::vector<CharacterData>, CaptureDone)> capture;
  CharacterPartType loadingPart = CharacterPartType::SKIN;
  bool isCacheLoading = false;

  void Awake() override;
  void Init();
  void UnUsedIcon();
  // Captures the icons of one type; without a capture hook nothing is written.
  void LoadPartCache(CharacterPartType partType);
  // The full pass over types 1..22, one after another.
  platform::Routine LoadPartCacheRoutine();
  // Writes the returned textures as the icon files of `loadingPart`, then ends the capture.
  void CallLoadPartCache(const std::vector<TexturePtr>& textures);
};

}  // namespace brisora
