#pragma once
// Stateless key comparers for the tower's enumeration-keyed maps: equal when the values are equal,
// the value itself as the hash. std::unordered_map<SFX, Clip, SFXComparer, SFXComparer>.

#include <cstddef>

#include "tower/core/managers/SoundIds.h"
#include "tower/core/types/AchievementTypes.h"
#include "tower/core/types/PuzzleTypes.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

template <class E>
struct EnumComparer {
  bool operator()(E a, E b) const { return a == b; }
  size_t operator()(E v) const { return static_cast<size_t>(static_cast<long long>(v)); }
};

using SFXComparer = EnumComparer<SFX>;
using BGMComparer = EnumComparer<BGM>;
using BrandTypeComparer = EnumComparer<BrandType>;
using AchievementKindComparer = EnumComparer<AchievementKind>;
using ItemTypeComparer = EnumComparer<ItemType>;

}  // namespace brisora
