#include "lobby/slots/CharacterSlotAddButton.h"

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/items/ChoicePopup.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace brisora {

namespace {
CharacterSlots* Slots() {
  User* user = User::Instance();
  return user ? user->characterSlots : nullptr;
}
int SlotCount() {
  CharacterSlots* slots = Slots();
  return slots ? static_cast<int>(slots->CharacterPartsDataList().size()) : 0;
}
std::string Tr(const char* key) { return std::string(LanguageManager::TranslateLanguage(key)); }
}  // namespace

void CharacterSlotAddButton::Awake() {
  if (auto* button = GetComponent<platform::ui::Button>()) button->onClick.Add(this, [this] { OnClickAddSlot(); });
}

void CharacterSlotAddButton::OnEnable() {
  CheckAddSlotEnable();
  if (CharacterSlots* slots = Slots()) addSlot_ = slots->OnAddSlot.Subscribe(this, [this] { CheckAddSlotEnable(); });
}

void CharacterSlotAddButton::CheckAddSlotEnable() {
  if (SlotCount() >= kMaxSlots) gameObject()->SetActive(false);
}

void CharacterSlotAddButton::OnClickAddSlot() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Click, SoundType::EFFECT);
  if (SlotCount() >= kMaxSlots) return;
  if (SlotCount() >= kFreeSlots) {
    OpenAds();
    return;
  }
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, Tr("popup_open_slot_title"), Tr("popup_open_slot_contents_free"),
                          [this](CallbackResult r) {
                            if (r == CallbackResult::YES) AddSlot();
                          });
}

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
  ads->isStopAutoPlayAd = true;
  ads->PlayRewardAD(this, [this](CallbackResult r) {
    if (r == CallbackResult::SUCCESS) AddSlot();
    if (AdManager* a = AdManager::Instance()) a->isStopAutoPlayAd = false;
  });
}

void CharacterSlotAddButton::AddSlot() {
  if (SlotCount() >= kMaxSlots) return;
  if (CharacterSlots* slots = Slots()) slots->AddSlot(true);
}

}  // namespace brisora
