/*
 * Fills the lobby's slot row with portraits. Init and UpdateAddSlotList ask the capture camera for
 * the pictures that are needed, and its completion callback runs SetButtonImages, which lays out
 * the pooled buttons. Without slots or a camera the layout runs directly.
 */
#include "lobby/slots/CharacterSlotList.h"

#include "app/widgets/VelmoTween.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/items/CharacterSlots.h"
#include "lobby/player/PlayerSlots.h"
#include "lobby/slots/CharacterSlot.h"
#include "online/player/User.h"
#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"

namespace brisora {

void CharacterSlotList::Init() {
  CharacterSlots* slots = PlayerSlots::Get();
  CharacterCaptureCamera* camera = characterCaptureCamera.get();
  if (!slots || !camera) {
    SetButtonImages();
    return;
  }
  platform::Weak<CharacterSlotList> self(this);
  auto done = [self] {
    if (CharacterSlotList* list = self.get()) list->SetButtonImages();
  };
  // With no stored portraits all are captured; otherwise just the selected slot is taken again and
  // the others are reused.
  if (slots->CharacterProfileTextures().empty()) {
    camera->InitCaptureAll(done, kPortraitSize, kPortraitSize);
  } else {
    camera->UpdateCapture(slots->CurrentCharacterData(), slots->SelectSlot(), done, kPortraitSize, kPortraitSize);
  }
  slotEvents_ += slots->OnAddSlot.Subscribe(this, [this] { UpdateAddSlotList(); });
}

// Hides the whole pool first, then shows one button per character, up to the pool's size: 4
// characters light up buttons 0 to 3.
void CharacterSlotList::SetButtonImages() {
  for (auto& slot : lobbyCharacterSlotPool)
    if (slot) slot->gameObject()->SetActive(false);
  CharacterSlots* slots = PlayerSlots::Get();
  const int count = slots ? static_cast<int>(slots->CharacterPartsDataList().size()) : 0;
  // Null only when count is 0, so the loop below never dereferences it.
  const CharacterSlots::Portraits* portraits = slots ? &slots->CharacterProfileTextures() : nullptr;
  for (int i = 0; i < count && i < static_cast<int>(lobbyCharacterSlotPool.size()); ++i) {
    CharacterSlot* slot = lobbyCharacterSlotPool[static_cast<size_t>(i)].get();
    if (!slot) continue;
    slot->gameObject()->SetActive(true);
    // A slot without a portrait yet gets null; Init ignores repeat calls on slots already set up.
    slot->Init(i < static_cast<int>(portraits->size()) ? (*portraits)[static_cast<size_t>(i)] : nullptr, i);
    VelmoTween::DoScaleUp(&slot->transform(), {1, 1, 1}, 0.5f, platform::anim::Ease::OutBounce);
  }
  isInit_ = true;
}

// The new last slot's portrait, then every shown button pops in again.
void CharacterSlotList::UpdateAddSlotList() {
  CharacterSlots* slots = PlayerSlots::Get();
  CharacterCaptureCamera* camera = characterCaptureCamera.get();
  if (!slots || !camera) {
    SetButtonImages();
    return;
  }
  // Relies on the new character being in the list already: with 5 entries the capture goes to
  // index 4.
  const int last = static_cast<int>(slots->CharacterPartsDataList().size()) - 1;
  platform::Weak<CharacterSlotList> self(this);
  camera->AddCapture(slots->CharacterPartsDataList().back(), last, [self] {
    if (CharacterSlotList* list = self.get()) list->SetButtonImages();
  }, kPortraitSize, kPortraitSize);
}

void CharacterSlotList::OnDestroy() { slotEvents_.Clear(); }

}  // namespace brisora
