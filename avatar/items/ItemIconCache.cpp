/*
 * Looks up item icons in one atlas shared through an App service, and runs the pass that captures
 * icons to PNG files. Awake publishes the component's atlas to the shared state, where the static
 * look-ups read it. In the pass, LoadPartCacheRoutine starts one type at a time and waits on
 * isCacheLoading, which CallLoadPartCache clears once the textures are handled.
 */
#include "avatar/items/ItemIconCache.h"

#include <system_error>

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Weak.h"
#include "util/GachaFunction.h"

namespace brisora {

namespace {

constexpr int kLastType = 22;

struct IconCacheState : platform::Service {
  std::shared_ptr<platform::render::SpriteAtlas> atlas;
  platform::Event<> onLoad;
  bool isCacheInit = false;
};

IconCacheState& State() { return platform::App::Current().services().GetOrCreate<IconCacheState>(); }

std::string TypeName(CharacterPartType type) { return std::string(CharacterSpriteContainer::GetPartTypeName(type)); }

}  // namespace

std::shared_ptr<platform::render::SpriteAtlas> ItemIconCache::CurrectAtlas() { return State().atlas; }

bool ItemIconCache::IsCacheInit() { return State().isCacheInit; }

platform::Event<>& ItemIconCache::OnLoadEvent() { return State().onLoad; }

std::string ItemIconCache::IconName(int itemCode, CharacterPartType type) {
  // With a base code of 3000, item 3007 gets the suffix "_7".
  return TypeName(type) + "_" + std::to_string(itemCode - CharacterSpriteContainer::GetPartCode(type));
}

std::shared_ptr<platform::render::Sprite> ItemIconCache::GetPartsIcon(int itemIndex, CharacterPartType type) {
  const auto& atlas = State().atlas;
  return atlas ? atlas->GetSprite(IconName(itemIndex, type)) : nullptr;
}

std::filesystem::path ItemIconCache::IconFile(CharacterPartType type, int index) {
  const std::string name = TypeName(type);
  return platform::App::Current().config().dataDir / kIconFolder / name / (name + "_" + std::to_string(index) + ".png");
}

std::vector<CharacterData> ItemIconCache::GetPartDataList(CharacterPartType partType) {
  const int base = CharacterSpriteContainer::GetPartCode(partType);
  const int n = CharacterSpriteContainer::GetItemCount(partType);
  std::vector<CharacterData> records;
  // One more than the item count, because index 0 is captured as well.
  records.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    CharacterData record = CharacterData::GetCharacterData(partType, base + i);
    record.skinColorIndex = -1;
    records.push_back(std::move(record));
  }
  return records;
}

void ItemIconCache::Awake() {
  if (IsCacheInit()) platform::Destroy(gameObject());
  else platform::DontDestroyOnLoad(gameObject());
  // Runs for a cache being destroyed too, so its atlas still replaces the shared one.
  Init();
}

void ItemIconCache::Init() { State().atlas = iconAtlas; }

void ItemIconCache::UnUsedIcon() {
  // The component and the shared state each hold a reference, so both must be dropped before the
  // atlas can be freed.
  iconAtlas.reset();
  State().atlas.reset();
}

void ItemIconCache::LoadPartCache(CharacterPartType partType) {
  if (setCaptureMode) setCaptureMode(partType);
  loadingPart = partType;
  if (!capture) {
    platform::Log::Warning("icon capture: no capture camera, nothing written for " + TypeName(partType));
    // LoadPartCacheRoutine raised this flag and waits on it. Left set, the pass would never reach
    // the next type.
    isCacheLoading = false;
    return;
  }
  // Set before the call, since a capture that calls back at once clears it again.
  isCacheLoading = true;
  // The callback may arrive after this component is gone; the weak reference then turns it into a
  // no-op.
  platform::Weak<ItemIconCache> self(this);
  capture(GetPartDataList(partType), [self](const std::vector<TexturePtr>& textures) {
    if (ItemIconCache* cache = self.get()) cache->CallLoadPartCache(textures);
  });
}

void ItemIconCache::CallLoadPartCache(const std::vector<TexturePtr>& textures) {
  for (size_t i = 0; i < textures.size(); ++i) {
    // A missing texture is skipped without shifting the rest: the file number is the position in
    // the list, matching the order of GetPartDataList.
    if (!textures[i]) continue;
    const std::filesystem::path file = IconFile(loadingPart, static_cast<int>(i));
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (const auto saved = textures[i]->SavePNG(file); !saved.ok())
      platform::Log::Error("icon capture: " + file.string() + ": " + saved.error());
  }
  isCacheLoading = false;
}

platform::Routine ItemIconCache::LoadPartCacheRoutine() {
  for (int t = 1; t <= kLastType; ++t) {
    isCacheLoading = true;
    LoadPartCache(static_cast<CharacterPartType>(t));
    // Types must not overlap, because the callback names its files from the single field
    // loadingPart.
    co_await platform::WaitWhile([this] { return isCacheLoading; });
  }
  GachaFunction::Log("Load Image Cache!");
  IconCacheState& state = State();
  // Set before the event, so listeners that ask IsCacheInit already get true.
  state.isCacheInit = true;
  state.onLoad.Invoke();
  platform::Destroy(gameObject());
}

}  // namespace brisora
