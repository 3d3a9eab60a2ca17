#pragma once
// One entry of the furniture store: the kind's picture on its background (the builder brand's
// colour, or the gem colour and a sparkle for a gem kind outside the premium brands), name, puzzle
// effect (a block bonus or an in-puzzle item with its icon, else the general label), and either the
// buy button with the price and the currency's icon or, at the kind's cap, the max marker. It
// refreshes on every BUY_FURNITURE of its kind. A press of the buy button buys one piece: the
// balance is tested where it pays ("Assetless" with the currency when short); once the payment is
// stored the currency is announced and "GainFurniture" shows the piece.

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

class UI_StoreItemElement : public platform::Behaviour<UI_StoreItemElement> {
 public:
  static constexpr platform::Vector2 kSize{310, 470};
  static constexpr const char* kMoveText = "터치 가능횟수 +";

  platform::Weak<platform::GameObject> gemItemParticle;
  platform::Weak<platform::ui::Image> thumbnailBackImage;
  platform::Color builderBrandBackColor{0.85f, 0.93f, 1.0f};
  platform::Color gemItemBackColor{1.0f, 0.9f, 0.98f};
  std::optional<C_ItemStaticInfo> itemInfo;
  platform::Weak<platform::ui::Image> itemThumbnail;
  platform::Weak<platform::ui::Label> itemNameText, effectText, blockBonusEffectText, inGameItemEffectText;
  platform::Weak<platform::ui::Image> blockBonusEffectImage, inGameItemEffectImage;
  platform::Weak<platform::ui::Label> itemPriceText;
  platform::Weak<platform::ui::Button> buyButton;
  platform::Weak<platform::GameObject> buyButtonObject, maxButtonObject, coinIcon, gemIcon;

  // An entry's objects under `parent`, not yet showing a kind.
  static UI_StoreItemElement* Build(platform::GameObject* parent);
  // The picture's colour of a kind: the piece's colour in the lobby's catalogue, white without one.
  static platform::Color ThumbnailColor(int itemId);

  void Init(const C_ItemStaticInfo* info);
  void UpdateState();
  void BuyFurniture(int itemId);
  void ClickBuyItem();
  void BuyItem(AssetType assetType, int price);
  void ClickMaxButton() {}
  int GetItemPrice() const { return itemInfo ? itemInfo->price : 0; }
  platform::ui::Button* GetBuyButton() const { return buyButton.get(); }

  void Start() override;
  void OnDestroy() override;
  void OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param);

 private:
  void ShowEffect(const C_ItemStaticInfo& info);
  void Bought(AssetType assetType);

  bool listening_ = false;
};

}  // namespace brisora
