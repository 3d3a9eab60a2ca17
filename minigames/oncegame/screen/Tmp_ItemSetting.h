#pragma once
// A tester's panel of the single board (developer builds only): while a game runs it edits the
// five item counts and the flow's score bonuses (a bonus per popped block of each colour, the part
// of it every colour shares, and a bonus per block left at the end) and applies them. Shown, it
// copies the flow's figures (each colour without the shared part); a down press never goes below
// 0; apply sets the flow's bonuses, hands the counts to the item buttons (INIT_ITEM_COUNT) and to
// the flow (so a kept game holds them), and hides the panel. The pop count is only kept and shown.

#include <array>
#include <map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

class OnceGameScreen;

class Tmp_ItemSetting : public platform::Behaviour<Tmp_ItemSetting> {
 public:
  // The edited bonuses: one per colour (Red 0 to Purple 4, as BlockType), the remaining-block one and
  // the shared one.
  enum class Bonus { Red, Blue, Yellow, Green, Purple, RemainBlock, AllBlock, Count };

  platform::Weak<OnceGameScreen> game;                                                 // scene
  std::array<platform::Weak<platform::ui::Label>, 5> countText;                        // scene, by item value
  std::array<platform::Weak<platform::ui::Label>, static_cast<size_t>(Bonus::Count)> bonusText;  // scene
  platform::Weak<platform::ui::Label> remainPopCountText;                              // scene

  void ControlActive(bool isActive);
  void ClickUp(int index);
  void ClickDown(int index);
  void ClickPopCountUp(int count);
  void ClickPopCountDown(int count);
  void ClickBonusUp(Bonus bonus, int count);
  void ClickBonusDown(Bonus bonus, int count);
  void ClickSetting();

  int ItemCount(ItemType item) const;
  int BonusValue(Bonus bonus) const { return bonus_[static_cast<size_t>(bonus)]; }
  int PopCount() const { return popCount; }

  void Awake() override;

 private:
  void WriteTexts();

  std::map<ItemType, int> itemCount;
  std::array<int, static_cast<size_t>(Bonus::Count)> bonus_{};
  int popCount = 0;
};

}  // namespace brisora
