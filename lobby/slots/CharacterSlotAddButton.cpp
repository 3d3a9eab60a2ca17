/*
 * Offers a new character slot and picks the price from the current count: a yes/no question or a
 * rewarded video. Both ways end in AddSlot, and the slots' OnAddSlot event then makes the button
 * check whether it should hide.
 */
#include "lobby/slots/CharacterSlotAddButton.h"

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/items/ChoicePopup.h"
#include "lobby/player/LobbySound.h"
#include "lobby/player/PlayerSlots.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace brisora {

namespace {
std::string Tr(const char* key) { return std::string(LanguageManager::TranslateLanguage(key)); }
}  // namespace

void CharacterSlotAddButton::Awake() {
  if (auto* button = GetComponent<platform::ui::Button>()) button->onClick.Add(this, [this] { OnClickAddSlot(); });
}

void CharacterSlotAddButton::OnEnable() {
  CheckAddSlotEnable();
  if (CharacterSlots* slots = PlayerSlots::Get()) addSlot_ = slots->OnAddSlot.Subscribe(this, [this] { CheckAddSlotEnable(); });
}

void CharacterSlotAddButton::CheckAddSlotEnable() {
  if (PlayerSlots::Count() >= kMaxSlots) gameObject()->SetActive(false);
}

// With 3 slots the free question appears, with 4 to 9 the video offer, and with 10 the tap does
// nothing more.
void CharacterSlotAddButton::OnClickAddSlot() {
  LobbySound::Click();
  if (PlayerSlots::Count() >= kMaxSlots) return;
  if (PlayerSlots::Count() >= kFreeSlots) {
    OpenAds();
    return;
  }
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, Tr("popup_open_slot_title"), Tr("popup_open_slot_contents_free"),
                          [this](CallbackResult r) {
                            if (r == CallbackResult::YES) AddSlot();
                          });
}

// The popup keeps these handlers, so they hold weak handles to the button and the popup. Accepting
// starts the video before closing the popup; cancelling just closes it.
void CharacterSlotAddButton::OpenAds() {
  ChoicePopup* popup = choicePopup.get();
  if (!popup) return;
  platform::Weak<ChoicePopup> weakPopup(popup);
  platform::Weak<CharacterSlotAddButton> self(this);
  auto close = [weakPopup] {
    if (ChoicePopup* p = weakPopup.get()) p->Close();
  };
  popup->Open(Tr("popup_open_slot_title"), Tr("popup_open_slot_contents_ad"), Tr("popup_reset_shop_ads"),
              Tr("word_cancel"),
              [self, close] {
                if (CharacterSlotAddButton* b = self.get()) b->AddShowAds();
                close();
              },
              close);
}

void CharacterSlotAddButton::AddShowAds() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  // Raised before the video starts and lowered in the callback whatever the result, while the slot
  // is granted on SUCCESS alone.
  ads->isStopAutoPlayAd = true;
  ads->PlayRewardAD(this, [this](CallbackResult r) {
    if (r == CallbackResult::SUCCESS) AddSlot();
    if (AdManager* a = AdManager::Instance()) a->isStopAutoPlayAd = false;
  });
}

void CharacterSlotAddButton::AddSlot() {
  // Checked again because the answer or the video's end comes later than the tap, when the count
  // may have changed.
  if (PlayerSlots::Count() >= kMaxSlots) return;
  if (CharacterSlots* slots = PlayerSlots::Get()) slots->AddSlot(true);
}

}  // namespace brisora
