#pragma once
// One advertisement offer of the part picker: an item the player does not own, unlocked after as
// many watched rewarded advertisements as its rarity asks (the count is kept between visits).

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "records/avatar/ItemData.h"
#include "records/online/CallbackResult.h"

namespace brisora {

class CharacterAdsPartButton : public platform::Behaviour<CharacterAdsPartButton> {
 public:
  CharacterAdsPartButton() = default;
  CharacterAdsPartButton(const CharacterAdsPartButton&) = delete;  // holds an event

  platform::Weak<platform::ui::Image> partImage;  // scene
  platform::Weak<platform::ui::Label> adsText;    // scene
  ItemData currentData;
  int maxAdsCount = 0;
  int nowAdsCount = 0;
  platform::Event<> OnAllShowEvent;

  const ItemData& CurrentData() const { return currentData; }
  // Hides the button for a zero code or an owned item.
  void SetItem(const ItemData& data);
  void SetMaxAdsCount(int rarity) { maxAdsCount = AdsFor(rarity, maxAdsCount); }
  void ShowAds();
  void Show(CallbackResult result);
  void AdsCallback(CallbackResult result);

  // Advertisements an item of `rarity` needs; `previous` outside rarities 1 to 5.
  static int AdsFor(int rarity, int previous);
  static CharacterAdsPartButton* Build(platform::GameObject* parent, int index, platform::Vector2 cell);

 private:
  void ShowCount();
};

}  // namespace brisora
