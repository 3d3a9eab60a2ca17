/*
 * Fills a fixed pool of cells with the chosen category and keeps their marks and counts current.
 * SetShowPart picks the skin, single-part or accessory listing, and then announces the category
 * with its number of empty cells. Listings hand one running index from NextButton through
 * ListOwned to HideFrom, so used cells stay packed at the front and the rest are hidden. After
 * Init, an added item causes a new listing, while a change on the front rig only refreshes the
 * cells already listed. Release ends both subscriptions.
 */
#include "avatar/custom/CharacterPartButtonContainer.h"

#include <algorithm>

#include "avatar/rig/Character.h"
#include "records/avatar/CharacterData.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/custom/CharacterPartButton.h"
#include "avatar/custom/CharacterSkinButton.h"
#include "records/avatar/CharacterSkinData.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/custom/CustomCharacter.h"
#include "avatar/custom/CustomManager.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "avatar/catalog/ItemPartDataLoader.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"

namespace brisora {

namespace {

constexpr int kTestingCount = 100;
// Accessory types are handled as one unbroken enum range, here and in the loops below; a type
// placed between these two counts as an accessory.
constexpr int kAccFirst = static_cast<int>(CharacterPartType::ACCESSORY_HEAD);
constexpr int kAccLast = static_cast<int>(CharacterPartType::ACCESSORY_BACKGROUND);

bool IsTesting() {
  CustomManager* manager = CustomManager::Instance();
  return manager && manager->IsTesting();
}

// Null when the manager, the custom character or its avatar is absent; IsWorn then reports nothing
// as worn.
CharacterCody::Character* FrontRig() {
  CustomManager* manager = CustomManager::Instance();
  CharacterDirection* avatar =
      manager && manager->customCharacter ? manager->customCharacter->CharacterDirection() : nullptr;
  return avatar ? avatar->FrontCharacter() : nullptr;
}

// Codes of `type` worn by all avatar slots; none in the testing mode.
std::vector<int> UsedCodes(CharacterPartType type) {
  User* user = User::Instance();
  if (IsTesting() || !user || !user->characterSlots) return {};
  return user->characterSlots->GetUsePartList(type);
}

// A type without a loader counts as having no items, so its listing loop does not run.
int ItemCount(CharacterPartType type) {
  ItemPartDataLoader* loader = ItemPartDataContainer::GetLoader(type);
  return loader ? loader->GetItemCount() : 0;
}

void ScrollTop(platform::ui::ScrollRect* scroll) {
  if (scroll) scroll->set_verticalNormalizedPosition(1);
}

}  // namespace

// The testing mode is checked first, so the inventory is not consulted there; without a user
// nothing is owned.
int CharacterPartButtonContainer::OwnedCount(int code) {
  if (IsTesting()) return kTestingCount;
  User* user = User::Instance();
  return user ? user->itemInventory->GetItemCount(code) : 0;
}

bool CharacterPartButtonContainer::IsAcc(CharacterPartType type) {
  const int t = static_cast<int>(type);
  return t >= kAccFirst && t <= kAccLast;
}

// A hand accessory has two entries, one for each value of the flag, and a match in either counts
// as worn. Other types are looked up with true only.
bool CharacterPartButtonContainer::IsWorn(CharacterPartType type, int code) {
  const CharacterCody::Character* front = FrontRig();
  if (!front) return false;
  const CharacterData& data = front->Data();
  if (type == CharacterPartType::ACCESSORY_HAND)
    return data.GetItemCodeData(type, true) == code || data.GetItemCodeData(type, false) == code;
  return data.GetItemCodeData(type, true) == code;
}

void CharacterPartButtonContainer::Init() {
  if (User* user = User::Instance())
    addItem_ = user->itemInventory->OnAddItemEvent.Subscribe(this, [this] { AddItemRestore(); });
  // The skin category is exempt from the shortcut in SetShowPart, so this lists the grid even
  // though nowPart already starts as SKIN.
  SetShowPart(CharacterPartType::SKIN);
  CustomManager* manager = CustomManager::Instance();
  if (manager && manager->customCharacter)
    if (CharacterDirection* avatar = manager->customCharacter->CharacterDirection()) avatar->Init();
  if (CharacterCody::Character* front = FrontRig())
    codyChanged_ = front->OnCodyValueChagned.Subscribe(this, [this] { RestoreButtonInfo(); });
}

void CharacterPartButtonContainer::Release() {
  addItem_.Reset();
  codyChanged_.Reset();
}

void CharacterPartButtonContainer::SetShowPart(CharacterPartType type) {
  // Choosing the category already on show only scrolls it back to the top, without listing it
  // again.
  if (type != CharacterPartType::SKIN && type == nowPart) {
    ScrollTop(partButtonScroll.get());
    return;
  }
  nowPart = type;
  if (type == CharacterPartType::SKIN) SetSkinButton();
  else if (IsAcc(type)) SetAccButton();
  else SetPartButton();
  // Has to follow the listing, because it counts the cells which that listing left active.
  SetCharacterAdsPartButton();
}

void CharacterPartButtonContainer::AddItemRestore() {
  const CharacterPartType shown = nowPart;
  // Pretending that skin is on show gets past the same-category shortcut, so the grid is really
  // rebuilt and a newly owned item gets its cell.
  nowPart = CharacterPartType::SKIN;
  SetShowPart(shown);
}

void CharacterPartButtonContainer::SetCharacterAdsPartButton() {
  const auto count = std::count_if(partButtons.begin(), partButtons.end(),
                                   [](auto& b) { return b && b->gameObject()->activeSelf(); });
  // With 5 cells to a row, 12 active cells leave 12 % 5 = 2 in the last row and so 3 empty; 10
  // active cells fill their rows and give 0, not 5.
  emptyCellCount = count % kRowCount == 0 ? 0 : kRowCount - static_cast<int>(count % kRowCount);
  OnShowPartEvent.Invoke(nowPart, emptyCellCount);
}

void CharacterPartButtonContainer::SetSkinButton() {
  ScrollTop(skinButtonScroll.get());
  if (skinButtonParent) skinButtonParent->SetActive(true);
  if (partButtonParent) partButtonParent->SetActive(false);
  const int rows = CharacterSkinData::Length();
  for (size_t i = 0; i < characterSkinButtons.size(); ++i) {
    CharacterSkinButton* button = characterSkinButtons[i].get();
    if (!button) continue;
    // A swatch's position in the list is its colour index; swatches beyond the last colour row are
    // hidden.
    const bool shown = static_cast<int>(i) < rows;
    button->gameObject()->SetActive(shown);
    if (shown) button->SetButton(static_cast<int>(i));
  }
}

void CharacterPartButtonContainer::ShowPartGrid() {
  ScrollTop(partButtonScroll.get());
  if (skinButtonParent) skinButtonParent->SetActive(false);
  if (partButtonParent) partButtonParent->SetActive(true);
}

// Activates and returns the next live cell, stepping over dead references. The index ends just
// past the returned cell, which is where the next call or HideFrom must go on.
CharacterPartButton* CharacterPartButtonContainer::NextButton(size_t& index) {
  while (index < partButtons.size()) {
    if (CharacterPartButton* button = partButtons[index++].get()) {
      button->gameObject()->SetActive(true);
      return button;
    }
  }
  return nullptr;  // pool exhausted: the rest is not listed
}

void CharacterPartButtonContainer::HideFrom(size_t index) {
  for (; index < partButtons.size(); ++index)
    if (partButtons[index]) partButtons[index]->gameObject()->SetActive(false);
}

// Walks the codes base + 1 to base + n and gives a cell to each owned one. If items 1 and 3 of 3
// are owned, they take two neighbouring cells. The index is shared with the caller, so several
// types can be listed one after another.
void CharacterPartButtonContainer::ListOwned(CharacterPartType type, size_t& index) {
  const int base = CharacterSpriteContainer::GetPartCode(type);
  const int n = ItemCount(type);
  // Fetched once for the whole type, as the loop below only counts codes in it.
  const std::vector<int> used = UsedCodes(type);
  for (int i = 1; i <= n; ++i) {
    const int code = base + i;
    const int owned = OwnedCount(code);
    if (owned < 1) continue;
    CharacterPartButton* button = NextButton(index);
    if (!button) return;
    button->SetButton(type, code);
    button->SetPartButton();
    if (IsWorn(type, code)) button->Select();
    else button->DisSelect();
    // Copies left are the owned ones minus each use in the avatar slots: 3 owned and 2 in use
    // leave 1.
    button->SetItemCount(owned, owned - static_cast<int>(std::count(used.begin(), used.end(), code)));
  }
}

void CharacterPartButtonContainer::SetPartButton() {
  ShowPartGrid();
  CallPartCache(nowPart);
}

// The empty-slot cell comes first and carries the bare base code, so it is marked when the rig's
// entry for this type equals that base. Owned items follow, and whatever the previous listing left
// beyond them is hidden.
void CharacterPartButtonContainer::CallPartCache(CharacterPartType type) {
  size_t index = 0;
  const int base = CharacterSpriteContainer::GetPartCode(type);
  if (CharacterPartButton* empty = NextButton(index)) {
    empty->SetButton(type, base);
    empty->SetDefaultButton();
    if (IsWorn(type, base)) empty->Select();
    else empty->DisSelect();
  }
  ListOwned(type, index);
  HideFrom(index);
}

void CharacterPartButtonContainer::SetAccButton() {
  ShowPartGrid();
  CallAccCache();
}

// One index runs through every accessory type, so their items follow the clear button without
// gaps. HideFrom may run only after the last type, or it would be given too low an index.
void CharacterPartButtonContainer::CallAccCache() {
  size_t index = 0;
  if (CharacterPartButton* clear = NextButton(index)) {
    clear->SetButton(CharacterPartType::ACCESSORY_HEAD, CharacterData::ACC_CLEAR_CODE);
    clear->SetDefaultButton();
    clear->DisSelect();  // its worn mark is not shown
  }
  for (int t = kAccFirst; t <= kAccLast; ++t) ListOwned(static_cast<CharacterPartType>(t), index);
  HideFrom(index);
}

// Updates marks and counts in place, so the cells keep their order and the scroll position is left
// alone. It works from nowPart, which must match the grid on show.
void CharacterPartButtonContainer::RestoreButtonInfo() {
  if (nowPart == CharacterPartType::SKIN) {
    RestoreSkinButton();
  } else if (IsAcc(nowPart)) {
    for (int t = kAccFirst; t <= kAccLast; ++t) CheckSelect(static_cast<CharacterPartType>(t));
    SetAccItemCount();
  } else {
    CheckSelect(nowPart);
    SetItemCount(nowPart);
  }
}

void CharacterPartButtonContainer::RestoreSkinButton() {
  for (auto& button : characterSkinButtons)
    if (button) button->CheckButtonSelect();
}

// Matches cells by their own type, so in the accessory grid one call touches only the cells of
// that accessory type.
void CharacterPartButtonContainer::CheckSelect(CharacterPartType type) {
  for (auto& button : partButtons) {
    if (!button || button->characterPartType != type) continue;
    if (IsWorn(type, button->itemCode)) button->Select();
    else button->DisSelect();
  }
}

void CharacterPartButtonContainer::CountOwned(CharacterPartType type, bool anyAcc) {
  std::vector<int> used;
  CharacterPartType usedType = CharacterPartType::SKIN;
  for (auto& button : partButtons) {
    // Hidden cells may still hold codes from an earlier listing, and the default button has no
    // count to show.
    if (!button || !button->gameObject()->activeSelf() || button->isDefaultButton) continue;
    const CharacterPartType own = button->characterPartType;
    if (anyAcc ? !IsAcc(own) : own != type) continue;
    const int owned = OwnedCount(button->itemCode);
    if (owned < 1) continue;
    // The used codes are kept while neighbouring cells share a type. As the accessory grid is
    // listed type by type, a non-empty list is fetched once per type; an empty one is asked for
    // again at each cell.
    if (used.empty() || usedType != own) used = UsedCodes(usedType = own);
    button->SetItemCount(owned, owned - static_cast<int>(std::count(used.begin(), used.end(), button->itemCode)));
  }
}

void CharacterPartButtonContainer::SetItemCount(CharacterPartType type) { CountOwned(type, false); }

// The type passed here is only a placeholder, since with anyAcc set CountOwned tests each cell's
// own type.
void CharacterPartButtonContainer::SetAccItemCount() { CountOwned(CharacterPartType::ACCESSORY_HEAD, true); }

}  // namespace brisora
