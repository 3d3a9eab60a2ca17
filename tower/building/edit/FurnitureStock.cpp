/*
 * Keeps a piece count per kind and derives the filtered rows from it. Load, Take and Give change
 * only the counts; the rows and CountOf show a change after the next Rebuild.
 */
#include "tower/building/edit/FurnitureStock.h"

namespace brisora {

void FurnitureStock::Take(int itemId) {
  const auto it = availableItemCount.find(itemId);
  if (it == availableItemCount.end()) return;
  // Going from 1 to 0 removes the entry, so the next Rebuild gives the kind no row.
  if (--it->second < 1) availableItemCount.erase(it);
}

void FurnitureStock::Give(int itemId) { ++availableItemCount[itemId]; }

void FurnitureStock::Rebuild(const Kinds& kinds) {
  itemData.clear();
  itemCountData.clear();
  for (const auto& [id, count] : availableItemCount) {
    const C_ItemStaticInfo* kind = kinds ? kinds(id) : nullptr;
    if (!kind) continue;
    if (searchBrandType != BrandType::None && searchBrandType != kind->brandType) continue;
    if (searchType_SetType == SearchType_SetType::SetWall && kind->layer != ItemLayer::AerialFurniture) continue;
    if (searchType_SetType == SearchType_SetType::SetGround && kind->layer != ItemLayer::GroundFurniture) continue;
    itemData.push_back(kind);
    itemCountData[id] = count;
  }
}

int FurnitureStock::CountOf(int itemId) const {
  // Reads the counts of the last Rebuild, so a kind the filters left out gives 0.
  const auto it = itemCountData.find(itemId);
  return it == itemCountData.end() ? 0 : it->second;
}

SearchType_SetType FurnitureStock::FirstFilterOf(const WallFlags& walls) {
  const bool sides = walls.left || walls.right;
  // Tested first, so it outweighs the side walls and the floor.
  if (walls.impossible) return SearchType_SetType::SetWall;
  if (sides) return walls.bottom ? SearchType_SetType::All : SearchType_SetType::SetWall;
  return walls.bottom ? SearchType_SetType::SetGround : SearchType_SetType::All;
}

}  // namespace brisora
