#pragma once
// The sorter of the side-view rig: the right arm and leg are nearer the viewer whatever the pose.

#include "avatar/sort/CharacterSpriteSort.h"
#include "records/avatar/SideSortData.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterSideSpriteSort : public platform::Behaviour<CharacterSideSpriteSort, CharacterSpriteSort> {
 public:
  CharacterDirectionType View() const override { return CharacterDirectionType::S; }

  const SideSortData& SortData() const { return sortData; }
  // Stores the pose flag; no order depends on it, so nothing is re-sorted.
  void set_SortData(const SideSortData& data) { sortData = data; }

  void Render() override;

  SideSortData sortData;
};

}  // namespace brisora
