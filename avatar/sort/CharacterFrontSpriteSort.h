#pragma once
// The sorter of the front-view rig: arm orders follow the pose's arm flags.

#include "avatar/sort/CharacterSpriteSort.h"
#include "records/avatar/FrontSortData.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterFrontSpriteSort : public platform::Behaviour<CharacterFrontSpriteSort, CharacterSpriteSort> {
 public:
  CharacterDirectionType View() const override { return CharacterDirectionType::F; }

  const FrontSortData& SortData() const { return sortData; }
  // Stores the pose flags and re-sorts.
  void set_SortData(const FrontSortData& data);

  void Render() override;

  FrontSortData sortData;

 private:
  void SortLegs(int pantThigh, int pantShin);
  void SetArmSortingLayer();
  void SortArmByFlag(bool isBackBody, bool isRight);
};

}  // namespace brisora
