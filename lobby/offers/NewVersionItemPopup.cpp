/*
 * Shows a version's new items once and keeps the lobby's popup chain going through the `next`
 * continuation. Build makes the widgets, InitNewItemPopup hides them, and OpenNewItemPopup either
 * runs `next` at once or hands it to the OfferPopup, which runs it after closing. The flag saved
 * under SeenKey records that the version is done with.
 */
#include "lobby/offers/NewVersionItemPopup.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/player/RewardIcon.h"
#include "platform/core/GameObject.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

void NewVersionItemPopup::InitNewItemPopup() {
  if (OfferPopup* p = popup.get()) p->Hide();
}

void NewVersionItemPopup::OpenNewItemPopup(std::function<void()> next) {
  OfferPopup* p = popup.get();
  if (!p) {
    if (next) next();
    return;
  }
  if (newItemCodes.empty() || LocalDataLoader::Instance().GetLocalBooleanData(SeenKey())) {
    LocalDataLoader::Instance().SaveLocalData(SeenKey(), true);
    if (next) next();
    return;
  }
  // The icons are filled in before the window scales up. The move then hands `next` over, so from
  // here on only OfferPopup may run it.
  FillIcons();
  p->Open(std::move(next));
}

void NewVersionItemPopup::ClosePopup() {
  // The flag is saved on closing rather than on opening, so a run that ends with the popup still
  // up leaves the version unmarked.
  LocalDataLoader::Instance().SaveLocalData(SeenKey(), true);
  if (OfferPopup* p = popup.get()) p->Close();
}

void NewVersionItemPopup::FillIcons() {
  platform::GameObject* list = iconList.get();
  if (!list) return;
  constexpr int kPerRow = 4;
  for (size_t i = 0; i < newItemCodes.size(); ++i) {
    // Cells run four to a row, 180 apart: index 5 is column 1 of row 1, so x is -270 + 180 = -90
    // and y is 200 - 180 = 20.
    const platform::Vector2 pos{-270.0f + 180.0f * static_cast<float>(i % kPerRow), 200.0f - 180.0f * static_cast<float>(i / kPerRow)};
    const std::string code = std::to_string(newItemCodes[i]);
    platform::GameObject* cell = UiKit::Picture("newItem" + code, list, {{160, 160}, pos}, UiPalette::kPanelMist)->gameObject();
    platform::ui::Image* icon = UiKit::Picture("itemIcon", cell, {{136, 136}, {}}, platform::Color::White());
    if (!RewardIcon::Show(icon, RewardIcon::Kind::ITEM, newItemCodes[i]))  // no picture of it: its code
      UiKit::Text("itemCode", cell, UiKit::Box::Fill(), {.size = 24}, code);
  }
}

NewVersionItemPopup* NewVersionItemPopup::Build(platform::GameObject* parent) {
  using K = UiKit;
  auto* manager = K::Rect("newItemPopup", parent, K::Box::Fill())->AddComponent<NewVersionItemPopup>();
  auto* popup = manager->gameObject()->AddComponent<OfferPopup>();
  platform::GameObject* dim = K::Panel("newItemPanel", manager->gameObject(), UiPalette::kDim)->gameObject();
  platform::GameObject* window = K::Image("bgTr", dim, {{820, 900}, {0, 0}}, UiPalette::kWindow)->gameObject();
  K::Text("title", window, {{740, 90}, {0, 380}}, {.size = 46, .color = UiPalette::kInkTitle},
          std::string(LanguageManager::TranslateLanguage("word_new_item")));
  manager->iconList = K::Rect("gachaItemIconList", window, K::Box::Fill());
  K::Button("btnCloseNewItem", window, {{90, 90}, {360, 400}}, UiPalette::kButtonClose)
      ->onClick.Add(manager, [manager] { manager->ClosePopup(); });
  popup->panel = dim;
  popup->window = window;
  manager->popup = popup;
  return manager;
}

}  // namespace brisora
