/*
 * Fills one shared table with sprite names and colours and answers lookups by enum value. Build
 * sets the lists in code; Start later turns the brand list into a map, so brandSprites stays empty
 * until Start has run on the registered instance. Lookups hand out pointers or references to the
 * table's own strings, so a result is good only while the table and its lists stay unchanged.
 */
#include "tower/core/loading/S_ResourceTable.h"

namespace brisora {

namespace {

// Lookups return references, so the "nothing" answer needs a string that outlives the call.
const std::string kNone;

std::vector<std::string> Named(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

}  // namespace

S_ResourceTable* S_ResourceTable::Build(platform::GameObject* parent) {
  auto* table = platform::GameObject::Create("S_ResourceTable", parent)->AddComponent<S_ResourceTable>();
  // The count is Purple's value plus one, and Named numbers from 0, so a colour's value is its
  // index in both lists. A colour placed after Purple would get no picture.
  constexpr int kColours = static_cast<int>(BlockType::Purple) + 1;
  table->colorBlindModeOffBlock = Named("Tower_Block_", kColours);
  table->colorBlindModeOnBlock = Named("Tower_BlockColorBlind_", kColours);
  table->blockSprite = table->colorBlindModeOffBlock;
  table->coinSprite = "Tower_Coin";
  table->gemSprite = "Tower_Gem";
  table->heartSprite = "Tower_Heart";
  table->keySprite = "Tower_Key";
  table->allBlockSprite = "Tower_BlockAll";
  for (int i = 0; i < 5; ++i) table->itemSprites[i] = "Tower_Item_" + std::to_string(i);
  table->inGameItemSprite.assign(table->itemSprites.begin(), table->itemSprites.end());
  table->popBlockParticleColor = {{0.95f, 0.3f, 0.3f}, {0.3f, 0.5f, 0.95f}, {0.98f, 0.85f, 0.25f},
                                  {0.35f, 0.8f, 0.4f}, {0.7f, 0.4f, 0.9f}};
  table->popCountBlockParticleColor = {0.9f, 0.9f, 0.9f};
  table->oneHitBlockParticleColor = {0.6f, 0.6f, 0.65f};
  table->bottomBlockParticleColor = {0.55f, 0.4f, 0.3f};
  // The number serves as both enum value and name suffix. 9 is skipped, so brandSprites gets no
  // key for it.
  for (int b = static_cast<int>(BrandType::Brand0); b <= static_cast<int>(BrandType::Brand11); ++b)
    if (b != 9) table->brandSpriteArray.push_back({static_cast<BrandType>(b), "Tower_Brand_" + std::to_string(b)});
  return table;
}

void S_ResourceTable::Start() {
  L_Singletone<S_ResourceTable>::Start();
  if (!IsRegisteredInstance()) return;
  brandSprites.clear();
  for (const BrandSprite& entry : brandSpriteArray) brandSprites.try_emplace(entry.brandType, entry.brandSprite);
}

const std::string* S_ResourceTable::GetItemSprite(ItemType itemType) const {
  const int i = static_cast<int>(itemType);
  // With five icons, 4 gives the last one, while 5 or a negative value gives null.
  return i >= 0 && i < static_cast<int>(itemSprites.size()) ? &itemSprites[i] : nullptr;
}

const std::string& S_ResourceTable::AssetSprite(AssetType type) const {
  switch (type) {
    case AssetType::Coin: return coinSprite;
    case AssetType::Gem: return gemSprite;
    case AssetType::Heart: return heartSprite;
    case AssetType::Key: return keySprite;
  }
  return kNone;
}

const std::string& S_ResourceTable::BlockSprite(BlockType type, bool colorBlind) const {
  const std::vector<std::string>& list = colorBlind ? colorBlindModeOnBlock : colorBlindModeOffBlock;
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : kNone;
}

}  // namespace brisora
