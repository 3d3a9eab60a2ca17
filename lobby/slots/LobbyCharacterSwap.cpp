/*
 * Plays the change of the lobby figure when another slot is selected. The change event reaches
 * SetSlot, which takes the next figure in turn, dresses it in the selected slot's parts and slides
 * it in while the old one leaves. Slot indices decide the direction and figure indices decide who
 * moves; the two are counted separately, so a few figures can serve many slots.
 */
#include "lobby/slots/LobbyCharacterSwap.h"

#include "app/sound/SoundManager.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "lobby/player/PlayerSlots.h"
#include "online/player/User.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace brisora {

CharacterDirection* LobbyCharacterSwap::NowCharacter() const {
  return nowCharacterIndex < static_cast<int>(lobbyCharacters.size())
             ? lobbyCharacters[static_cast<size_t>(nowCharacterIndex)].get()
             : nullptr;
}

void LobbyCharacterSwap::Init() {
  CharacterSlots* slots = PlayerSlots::Get();
  if (!slots) return;
  // Stored before subscribing, so the first event is compared with the slot that is really on
  // show.
  nowIndex = slots->SelectSlot();
  selection_ = slots->OnChangeSelectSlot.Subscribe(this, [this](int selected) { SetSlot(selected); });
  StartCoroutine(DressFirst());
}

platform::Routine LobbyCharacterSwap::DressFirst() {
  co_await platform::NextFrame{};
  for (size_t i = 0; i < lobbyCharacters.size(); ++i)
    if (CharacterDirection* figure = lobbyCharacters[i].get())
      figure->gameObject()->SetActive(static_cast<int>(i) == nowCharacterIndex);
  Dress(nowCharacterIndex);
  if (CharacterDirection* figure = NowCharacter()) figure->transform().set_localPosition(nowTransform);
}

// Takes the parts from the current selection, not from the figure's number, so the selection must
// already be updated when this runs.
void LobbyCharacterSwap::Dress(int figure) {
  CharacterSlots* slots = PlayerSlots::Get();
  CharacterDirection* avatar =
      figure < static_cast<int>(lobbyCharacters.size()) ? lobbyCharacters[static_cast<size_t>(figure)].get() : nullptr;
  if (!slots || !avatar || slots->CharacterPartsDataList().empty()) return;
  avatar->FrontCharacter()->SetPartsData(slots->CurrentCharacterData());
}

void LobbyCharacterSwap::SetSlot(int selected) {
  beforeIndex = nowIndex;
  nowIndex = selected;
  if (beforeIndex == nowIndex || lobbyCharacters.empty()) return;
  beforeCharacterIndex = nowCharacterIndex;
  // With two figures the index goes 0, 1, 0 whichever slot is chosen.
  nowCharacterIndex = (nowCharacterIndex + 1) % static_cast<int>(lobbyCharacters.size());
  Dress(nowCharacterIndex);
  // Going from slot 1 to 3 enters from the next place; 3 to 1 enters from the previous one.
  if (beforeIndex < nowIndex) Slide(nextTransform, previousTransform);
  else Slide(previousTransform, nextTransform);
}

void LobbyCharacterSwap::Slide(platform::Vector3 from, platform::Vector3 to) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Lobby_CharacterSweep, SoundType::EFFECT);
  CharacterDirection* old = lobbyCharacters[static_cast<size_t>(beforeCharacterIndex)].get();
  CharacterDirection* now = NowCharacter();
  // With a single figure old and new are the same, so it has changed its parts in place and must
  // not be moved or hidden.
  if (!old || !now || old == now) return;
  // On a quick second selection an earlier slide may still run; it would pull against the new
  // move, and its completion could hide the figure now coming in.
  platform::anim::KillTweens(&old->transform());
  platform::anim::KillTweens(&now->transform());
  now->transform().set_localPosition(from);
  old->gameObject()->SetActive(true);
  now->gameObject()->SetActive(true);
  platform::Weak<platform::GameObject> leaving(old->gameObject());
  platform::anim::TweenLocalMove(old->transform(), to, kMoveSeconds).SetLink(old->gameObject()).OnComplete([leaving] {
    if (platform::GameObject* go = leaving.get()) go->SetActive(false);
  });
  platform::anim::TweenLocalMove(now->transform(), nowTransform, kMoveSeconds).SetLink(now->gameObject());
}

}  // namespace brisora
