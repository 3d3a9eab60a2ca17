#pragma once
// The part picker's grid: skin colours, the owned items of one part type, or all owned accessories,
// each cell with its worn mark and copies-left count; refreshed on every change of the front rig.

#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

class CharacterPartButton;
class CharacterSkinButton;

class CharacterPartButtonContainer : public platform::Behaviour<CharacterPartButtonContainer> {
 public:
  static constexpr int kRowCount = 5;

  platform::Weak<platform::GameObject> partButtonParent;
  std::vector<platform::Weak<CharacterPartButton>> partButtons;
  platform::Weak<platform::ui::ScrollRect> partButtonScroll;
  platform::Weak<platform::GameObject> skinButtonParent;
  std::vector<platform::Weak<CharacterSkinButton>> characterSkinButtons;
  platform::Weak<platform::ui::ScrollRect> skinButtonScroll;
  CharacterPartType nowPart = CharacterPartType::SKIN;
  // Empty cells that complete the last row, as handed to the offers after each listing.
  int emptyCellCount = 0;
  // After each listing: the shown category and the empty cells completing its last row (the
  // advertisement and coin offers hang here).
  platform::Event<CharacterPartType, int> OnShowPartEvent;

  void Init();
  void Release();
  void SetShowPart(CharacterPartType type);
  void SetShowNowPart() { SetShowPart(nowPart); }
  void AddItemRestore();
  void RestoreButtonInfo();

  void SetSkinButton();
  void SetAccButton();
  void SetPartButton();
  void CallPartCache(CharacterPartType type);
  void CallAccCache();
  void SetCharacterAdsPartButton();
  void RestoreSkinButton();
  void CheckSelect(CharacterPartType type);
  void SetItemCount(CharacterPartType type);
  void SetAccItemCount();

  // Copies of `code` owned (100 of every code in the testing mode).
  static int OwnedCount(int code);
  static bool IsAcc(CharacterPartType type);

  void OnDestroy() override { Release(); }

 private:
  // Shows the part grid at the top and hides the skin grid.
  void ShowPartGrid();
  CharacterPartButton* NextButton(size_t& index);
  void HideFrom(size_t index);
  // Lists the owned codes of `type` from pool index `index` on.
  void ListOwned(CharacterPartType type, size_t& index);
  // Counts of the listed buttons of `type` (of every accessory type with `anyAcc`).
  void CountOwned(CharacterPartType type, bool anyAcc);
  static bool IsWorn(CharacterPartType type, int code);

  platform::Subscription addItem_, codyChanged_;
};

}  // namespace brisora
