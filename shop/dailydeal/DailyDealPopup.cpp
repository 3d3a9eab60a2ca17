#include "shop/dailydeal/DailyDealPopup.h"

#include <string>
#include <utility>

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpWindow.h"
#include "app/widgets/UiKit.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "shop/wealth/IconLoader.h"

namespace brisora {

namespace {

using K = UiKit;
using P = UiPalette;
using PriceType = DailyDealData::DailyDealPriceType;

std::string T(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

std::shared_ptr<platform::render::Sprite> IconSprite(IconType type) {
  const IconInfo* info = IconLoader::Instance().GetIconInfo(type);
  return info ? info->sprite : nullptr;
}

}  // namespace

void DailyDealPopup::Open(const DailyDealData& data, std::function<void()> buy) {
  ChoicePopup::Open(T("popup_purchase_title"), T("popup_purchase_contents"), T("word_yes"), T("word_no"),
                    platform::Owned(this, [this, buy = std::move(buy)] {
                      if (buy) buy();
                      Close();
                    }),
                    [this] { Close(); });
  currentDailyDealData = data;
  SetPreviewIcon(data);
  SetPriceText(data);
}

void DailyDealPopup::SetPreviewIcon(const DailyDealData& data) {
  const bool part = data.IsCodyItem();
  if (GachaItemIcon* icon = gachaItemIcon.get()) {
    icon->gameObject()->SetActive(part);
    if (part) icon->SetIcon(ItemDataContainer::GetItemData(data.item));
  }
  if (platform::ui::Image* picture = currencyImage.get()) {
    picture->gameObject()->SetActive(!part);
    if (part) return;
    picture->set_sprite(data.IsCrystalItem() ? crystalSprite : coinSprite);
    picture->SetNativeSize();
  }
}

void DailyDealPopup::SetPriceText(const DailyDealData& data) {
  platform::ui::Label* label = leftButtonText.get();
  platform::ui::Image* icon = priceImage.get();
  if (data.PriceType() == PriceType::FREE) {
    if (icon) icon->gameObject()->SetActive(false);
    if (label) {
      label->set_text("FREE");
      label->set_alignment(platform::ui::TextAnchor::MiddleCenter);
    }
    return;
  }
  if (icon) {
    icon->gameObject()->SetActive(true);
    icon->set_sprite(data.PriceType() == PriceType::CRYSTAL ? crystalSprite : coinSprite);
  }
  if (label) {
    label->set_text(std::to_string(data.priceValue));
    label->set_alignment(platform::ui::TextAnchor::MiddleRight);
  }
}

DailyDealPopup* DailyDealPopup::Build(platform::GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  platform::Weak<platform::ui::Label> title, script;
  platform::GameObject* go = PopUpWindow::Build("DailyDealPopup", parent, title, script);
  auto* popup = go->AddComponent<DailyDealPopup>();
  popup->titleText = title;
  popup->scriptText = script;
  popup->crystalSprite = IconSprite(IconType::CRYSTAL);
  popup->coinSprite = IconSprite(IconType::COIN);
  platform::GameObject* window = go->FindChild("Window");
  popup->gachaItemIcon = GachaResultBuilder::BuildIcon("gachaItemIcon", window, 150, 0, -90);
  popup->currencyImage = K::Picture("currencyImage", window, {{128, 128}, {0, -90}}, platform::Color::White());
  platform::ui::Button* left = PopUpWindow::Button("leftButton", window, {-180, -250}, P::kButtonConfirm, "", "leftButtonText");
  platform::ui::Button* right = PopUpWindow::Button("rightButton", window, {180, -250}, P::kButtonNo, "", "rightButtonText");
  popup->priceImage = K::Picture("priceImage", left->gameObject(), {{56, 56}, {-100, 0}}, platform::Color::White());
  popup->leftButton = left;
  popup->rightButton = right;
  popup->leftButtonText = left->gameObject()->FindChild("leftButtonText")->GetComponent<platform::ui::Label>();
  popup->rightButtonText = right->gameObject()->FindChild("rightButtonText")->GetComponent<platform::ui::Label>();
  go->SetActive(false);
  app.EndBuild();
  return popup;
}

void DailyDealPopup::RemapReferences(const platform::CloneMap& map) {
  ChoicePopup::RemapReferences(map);
  gachaItemIcon = map.Map(gachaItemIcon.get());
  currencyImage = map.Map(currencyImage.get());
  priceImage = map.Map(priceImage.get());
}

}  // namespace brisora
