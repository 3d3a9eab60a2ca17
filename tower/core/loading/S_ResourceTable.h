#pragma once
// The pictures and colours several tower screens share, by name of the atlas sprite: currency
// icons (in AssetType order), block pictures for the normal and the colour-blind display, in-game
// item icons, pop-particle colours and furniture brand icons (the first entry of a brand wins).

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "tower/core/base/L_Singletone.h"
#include "tower/core/types/AssetTypes.h"
#include "tower/core/types/PuzzleTypes.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class S_ResourceTable : public L_Singletone<S_ResourceTable> {
 public:
  struct BrandSprite {
    BrandType brandType = BrandType::None;
    std::string brandSprite;
  };

  std::vector<std::string> colorBlindModeOnBlock, colorBlindModeOffBlock, blockSprite;
  std::string coinSprite, gemSprite, heartSprite, keySprite, allBlockSprite;
  std::vector<std::string> inGameItemSprite;
  std::vector<platform::Color> popBlockParticleColor;
  platform::Color popCountBlockParticleColor, oneHitBlockParticleColor, bottomBlockParticleColor;
  std::array<std::string, 5> itemSprites;  // by ItemType 0..4
  std::vector<BrandSprite> brandSpriteArray;
  std::map<BrandType, std::string> brandSprites;

  // The table with the tower atlas's names, on a new object under `parent`.
  static S_ResourceTable* Build(platform::GameObject* parent);

  // Registers, then builds brandSprites from the scene's brand list.
  void Start() override;
  // The item's icon; null for None and any value past the table.
  const std::string* GetItemSprite(ItemType itemType) const;
  const std::string& AssetSprite(AssetType type) const;
  // The block picture of a colour for the current display (colour-blind or not); "" past the table.
  const std::string& BlockSprite(BlockType type, bool colorBlind) const;
};

}  // namespace brisora
