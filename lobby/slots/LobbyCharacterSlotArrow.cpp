/*
 * Ties the two arrow buttons to the selection held in the player's CharacterSlots. A tap asks for
 * a neighbouring slot and leaves the arrows alone; they are redrawn when the change event reaches
 * SetButtonActive, so they also follow selections made elsewhere.
 */
#include "lobby/slots/LobbyCharacterSlotArrow.h"

#include "avatar/items/CharacterSlots.h"
#include "lobby/player/PlayerSlots.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace brisora {

void LobbyCharacterSlotArrow::Init() {
  CharacterSlots* slots = PlayerSlots::Get();
  if (!slots) return;
  if (auto* next = nextButton ? nextButton->GetComponent<platform::ui::Button>() : nullptr)
    next->onClick.Add(this, [this] { SetNext(); });
  if (auto* previous = previousButton ? previousButton->GetComponent<platform::ui::Button>() : nullptr)
    previous->onClick.Add(this, [this] { SetPrevious(); });
  slotEvents_ += slots->OnChangeSelectSlot.Subscribe(this, [this](int selected) { SetButtonActive(selected); });
  // A new slot can give the last one a successor, so the arrows are worked out again although the
  // selection has not moved.
  slotEvents_ += slots->OnAddSlot.Subscribe(this, [this] { RestoreButton(); });
  SetButtonActive(slots->SelectSlot());
}

void LobbyCharacterSlotArrow::SetButtonActive(int selected) {
  CharacterSlots* slots = PlayerSlots::Get();
  const int count = slots ? static_cast<int>(slots->CharacterPartsDataList().size()) : 0;
  // With three slots, selection 1 shows both arrows; selection 2 gives 3 < 3 and hides the next
  // one. Without slots the count is 0.
  if (platform::GameObject* next = nextButton.get()) next->SetActive(selected + 1 < count);
  if (platform::GameObject* previous = previousButton.get()) previous->SetActive(selected > 0);
}

void LobbyCharacterSlotArrow::SetNext() {
  if (CharacterSlots* slots = PlayerSlots::Get()) slots->SelectSlot(slots->SelectSlot() + 1);
}

void LobbyCharacterSlotArrow::SetPrevious() {
  if (CharacterSlots* slots = PlayerSlots::Get()) slots->SelectSlot(slots->SelectSlot() - 1);
}

void LobbyCharacterSlotArrow::RestoreButton() {
  if (CharacterSlots* slots = PlayerSlots::Get()) SetButtonActive(slots->SelectSlot());
}

}  // namespace brisora
