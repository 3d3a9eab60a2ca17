/*
 * Turns a kind and index into an atlas name and looks the sprite up. Every lookup goes through
 * Find, which gives null for a missing atlas or an empty name, so callers need one null check. The
 * instance claims the App's singleton slot in Awake and releases it in OnDestroy, which bounds
 * when Instance() can find it.
 */
#include "studio/objects/StudioSpriteContainer.h"

#include "platform/core/App.h"

namespace brisora {

StudioSpriteContainer* StudioSpriteContainer::Instance() {
  return platform::App::CurrentSingleton<StudioSpriteContainer>();
}

void StudioSpriteContainer::Awake() { app().services().ClaimSingleton(this); }
void StudioSpriteContainer::OnDestroy() { app().services().ReleaseSingleton(this); }

std::string StudioSpriteContainer::SpriteName(StudioObjectType type, int index) {
  const char* prefix = nullptr;
  switch (type) {
    case StudioObjectType::BACKGROUND: prefix = NAME_BACKGROUND; break;
    case StudioObjectType::STICKER: prefix = NAME_STICKER; break;
    case StudioObjectType::SPEECH_BUBBLE: prefix = NAME_SPEECHBUBBLE; break;
    case StudioObjectType::FRAME: prefix = NAME_FRAME; break;
    // Kinds without catalogue pictures, such as CHARACTER_IMAGE, get an empty name and so a null
    // sprite.
    default: return {};
  }
  return prefix + std::to_string(index);
}

StudioSpriteContainer::SpritePtr StudioSpriteContainer::Find(const std::string& name) const {
  if (!atlas || name.empty()) return nullptr;
  return atlas->GetSprite(name);
}

StudioSpriteContainer::SpritePtr StudioSpriteContainer::GetSprite(StudioObjectType type, int index) const {
  return Find(SpriteName(type, index));
}

std::vector<StudioSpriteContainer::SpritePtr> StudioSpriteContainer::GetStickerSprites(int index) const {
  const std::string name = SpriteName(StudioObjectType::STICKER, index);
  std::vector<SpritePtr> frames;
  if (SpritePtr plain = Find(name)) frames.push_back(std::move(plain));
  // Stops at the first gap: with _1, _2 and _4 in the atlas, sticker 3 yields studio_sticker_3, _1
  // and _2.
  for (int n = 1; n <= kMaxStickerFrame; ++n) {
    SpritePtr frame = Find(name + "_" + std::to_string(n));
    if (!frame) break;
    frames.push_back(std::move(frame));
  }
  return frames;
}

// Tests only for frame _1, so an index with no sprite at all also counts as single.
bool StudioSpriteContainer::IsSingleSticker(int index) const {
  return !Find(SpriteName(StudioObjectType::STICKER, index) + "_1");
}

}  // namespace brisora
