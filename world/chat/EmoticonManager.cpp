/*
 * Turns the avatar animation table into the list of offered emoticons and plays a chosen one.
 * PlayEmoticon runs its refusals first, then offers the trigger to the dance stage, and only then
 * animates the local avatar. Each seam, when set, takes the place of the lookup beside it.
 */
#include "world/chat/EmoticonManager.h"

#include "app/popup/PopUpManager.h"
#include "app/sound/SoundCue.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/pose/WorldAnimContainer.h"
#include "online/player/User.h"
#include "online/stores/BenManager.h"
#include "platform/core/App.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatTexts.h"

namespace brisora {

namespace {
void Click() {
  SoundCue::Play(SoundName::Click, SoundType::EFFECT);
}
}  // namespace

EmoticonManager* EmoticonManager::Instance() { return platform::App::CurrentSingleton<EmoticonManager>(); }

void EmoticonManager::Awake() {
  app().services().ClaimSingleton(this);
  BuildList();
}

void EmoticonManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void EmoticonManager::BuildList() {
  // Cleared first so that a second build cannot duplicate rows.
  emoticonItemDataList.clear();
  for (const WorldAnimData& row : WorldAnimContainer::WorldAnimtDatas()) {
    if (!row.isVisible) continue;
    EmoticonItemData item;
    item.Idx = row.idx;
    item.Category = row.category;
    item.AnimTrigger = row.name;
    item.activeHeart = row.activeHeartCount;
    emoticonItemDataList.push_back(std::move(item));
  }
}

// Searches hidden rows too, unlike the offered list. The pointer refers to the table's own row,
// not to a copy.
const WorldAnimData* EmoticonManager::GetWorldAnimData(std::string_view _aT) {
  for (const WorldAnimData& row : WorldAnimContainer::WorldAnimtDatas())
    if (row.name == _aT) return &row;
  return nullptr;
}

// Without a user, slots or a valid selected index the count is 0, so rows with a heart requirement
// stay unusable.
int EmoticonManager::SelectedAvatarHearts() const {
  if (selectedAvatarHearts) return selectedAvatarHearts();
  const User* user = User::Instance();
  if (!user || !user->characterSlots) return 0;
  const auto& slots = user->userData.slotsData;
  const int i = user->characterSlots->SelectSlot();
  return i >= 0 && static_cast<size_t>(i) < slots.size() ? slots[static_cast<size_t>(i)].heartCount : 0;
}

namespace {
world::Character* LocalAvatar() {
  const CharacterManager* characters = CharacterManager::Instance();
  return characters ? characters->myCharacter.get() : nullptr;
}
}  // namespace

void EmoticonManager::PlayEmoticon(const EmoticonItemData* item) {
  if (!item) return;
  // No avatar means a silent return, before any popup or sound.
  if (hasLocalAvatar ? !hasLocalAvatar() : !LocalAvatar()) return;
  const bool shutOut = isShutOut ? isShutOut() : BenManager::Instance().CheckBen();
  if (shutOut) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, ChatTexts::Text("word_"), ChatTexts::Text("popup_world_function_block"));
    return;
  }
  // The avatar is tested again because hasLocalAvatar may have answered true while the registry
  // holds none.
  const bool seated = localSeated ? localSeated()
                                  : LocalAvatar() && LocalAvatar()->GetWorldCharState() == WorldCharState::SITDOWN;
  if (seated) {
    PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Text("message_cannot_act"));
    return;
  }
  Click();
  // Asked before the table lookup, so the stage can take a trigger that has no row; true ends the
  // call and the avatar does not play it as well.
  if (mainDancerDance && mainDancerDance(item->AnimTrigger)) return;
  const WorldAnimData* row = GetWorldAnimData(item->AnimTrigger);
  if (!row) return;
  if (playOnLocalAvatar) playOnLocalAvatar(*row);
  else if (world::Character* me = LocalAvatar()) me->PlayEmoticon(row->name);
}

// Counterpart of CloseEmotionPanel: opening emoticons hides the chat panel through the hook,
// closing them shows it again.
void EmoticonManager::OnClickedOpenEmoticonPanel() {
  Click();
  if (showChatPanel) showChatPanel(false);
}

void EmoticonManager::CloseEmotionPanel() {
  Click();
  if (showChatPanel) showChatPanel(true);
}

}  // namespace brisora
