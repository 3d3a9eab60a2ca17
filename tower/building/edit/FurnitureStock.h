#pragma once
// The furniture list's working counts: the owned pieces placed in no room (id -> count), copied
// from the inventory when the list opens and then following the pieces placed, given back and
// bought; and the rows they give under a kind filter and a brand filter, in id order.

#include <functional>
#include <map>
#include <vector>

#include "tower/building/grid/WallFlags.h"
#include "tower/core/records/C_ItemStaticInfo.h"

namespace brisora {

enum class SearchType_SetType { All = 0, SetWall = 1, SetGround = 2 };

class FurnitureStock {
 public:
  using Kinds = std::function<const C_ItemStaticInfo*(int itemId)>;

  std::map<int, int> availableItemCount;
  // The rows of the last Rebuild.
  std::vector<const C_ItemStaticInfo*> itemData;
  std::map<int, int> itemCountData;
  SearchType_SetType searchType_SetType = SearchType_SetType::All;
  BrandType searchBrandType = BrandType::None;

  void Load(const std::map<int, int>& available) { availableItemCount = available; }
  // One piece placed: one fewer, and no entry below 1.
  void Take(int itemId);
  // One piece given back or bought.
  void Give(int itemId);
  // The rows under the filters; a kind the catalogue does not know is left out.
  void Rebuild(const Kinds& kinds);
  int CountOf(int itemId) const;

  // The kind filter a room opens on: wall-hung kinds for a room of far walls only or of side
  // walls without a floor, floor-standing kinds for a floor without side walls, else all.
  static SearchType_SetType FirstFilterOf(const WallFlags& walls);
};

}  // namespace brisora
