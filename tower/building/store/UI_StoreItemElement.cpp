/*
 * Builds a store entry, fills it with a furniture kind and carries out purchases from it. Init
 * copies the kind and sets its look, and UpdateState switches between the buy button and the max
 * marker by the owned count. A press runs through ClickBuyItem and BuyItem to FurniturePurchase,
 * which calls Bought after the payment is written. Bought opens the gain popup, whose
 * BUY_FURNITURE event comes back to the listening entries through OnEvent. Until a kind is set,
 * refreshes and presses do nothing.
 */
#include "tower/building/store/UI_StoreItemElement.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/store/FurniturePurchase.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_Assetless.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/loading/S_ResourceTable.h"
#include "tower/core/records/TowerCatalog.h"
#include "tower/core/widgets/TowerPopUpKit.h"
#include "tower/core/widgets/UI_LoopRotate.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
using platform::Color;
using platform::GameObject;

constexpr Color kMax{0.62f, 0.62f, 0.66f};
constexpr Color kAllBlocks{0.98f, 0.98f, 0.98f};
// The in-puzzle items' icons: a colour and a glyph each, by ItemType.
constexpr Color kItemColors[] = {{0.9f, 0.45f, 0.2f}, {0.55f, 0.35f, 0.85f}, {0.2f, 0.6f, 0.85f},
                                 {0.85f, 0.25f, 0.4f}, {0.3f, 0.7f, 0.45f}};
// Read with kItemColors by the same index in ShowEffect, so both arrays must keep the same length
// and order; the five entries cover offsets 0 to 4 from AddItem_Destroy1Block.
constexpr const char* kItemGlyphs[] = {"1", "C", "S", "A", "R"};

void Show(const platform::Weak<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Switches the component's whole object, children included. Handles to a GameObject take the plain
// overload above, which wins over a template.
template <class T>
void Show(const platform::Weak<T>& c, bool on) {
  if (T* t = c.get()) t->gameObject()->SetActive(on);
}

// True for a gem kind whose brand is not a premium one; despite the name, a premium brand gives
// false. It decides both the sparkle and the gem background.
bool PremiumGem(const C_ItemStaticInfo& info) {
  return info.buyType == BuyType::Gem && !TowerCatalog::IsPremiumBrand(info.brandType);
}

}  // namespace

UI_StoreItemElement* UI_StoreItemElement::Build(GameObject* parent) {
  GameObject* go = K::Picture("storeItem", parent, {kSize}, Kit::kRowGray)->gameObject();
  auto* e = go->AddComponent<UI_StoreItemElement>();
  e->thumbnailBackImage = K::Picture("thumbnailBack", go, {{270, 210}, {0, 110}}, Color::White());
  e->itemThumbnail = K::Picture("itemThumbnail", go, {{150, 150}, {0, 110}}, Color::White());
  GameObject* sparkle = K::Picture("gemItemParticle", go, {{44, 44}, {115, 190}}, Kit::kGold)->gameObject();
  sparkle->AddComponent<UI_LoopRotate>()->rotateAmount = 90;
  e->gemItemParticle = sparkle;
  e->itemNameText = K::Text("itemNameText", go, {{290, 50}, {0, -28}}, {.size = 34, .style = platform::ui::FontStyle::Bold, .shrinkTo = 22});
  e->effectText = K::Text("effectText", go, {{290, 50}, {0, -85}}, {.size = 30, .shrinkTo = 20});
  // The block and item icons share one spot on the general effect label's row, so ShowEffect must
  // show only one of the three groups.
  e->blockBonusEffectImage = K::Picture("blockBonusEffectImage", go, {{54, 54}, {0, -85}}, Color::White());
  e->blockBonusEffectText = K::Text("blockBonusEffectText", go, {{200, 50}, {60, -85}}, {.size = 30});
  e->inGameItemEffectImage = K::Picture("inGameItemEffectImage", go, {{54, 54}, {0, -85}}, Color::White());
  K::Text("glyph", e->inGameItemEffectImage->gameObject(), K::Box::Fill(),
          {.size = 34, .color = Color::White(), .style = platform::ui::FontStyle::Bold});
  e->inGameItemEffectText = K::Text("inGameItemEffectText", go, {{200, 50}, {60, -85}}, {.size = 30});
  platform::ui::Button* buy = K::Button("btnBuy", go, {{270, 96}, {0, -180}}, Kit::kAccent);
  e->buyButton = buy;
  e->buyButtonObject = buy->gameObject();
  // Both currency icons lie on the same spot of the button; UpdateState shows the one that matches
  // the kind.
  e->coinIcon = K::Picture("coinIcon", buy->gameObject(), {{48, 48}, {-90, 0}},
                           S_AssetGainShowController::IconColor(AssetType::Coin))->gameObject();
  e->gemIcon = K::Picture("gemIcon", buy->gameObject(), {{48, 48}, {-90, 0}},
                          S_AssetGainShowController::IconColor(AssetType::Gem))->gameObject();
  e->itemPriceText = K::Text("itemPriceText", buy->gameObject(), {{170, 80}, {28, 0}},
                             {.size = 38, .color = Color::White(), .style = platform::ui::FontStyle::Bold, .shrinkTo = 24});
  buy->onClick.Add([w = platform::Weak(e)] {
    if (UI_StoreItemElement* p = w.get()) p->ClickBuyItem();
  });
  // Has the buy button's size and place, so only one of the two may be active. It starts hidden
  // until UpdateState has compared the owned count with the cap.
  platform::ui::Button* max = K::Button("maxMarker", go, {{270, 96}, {0, -180}}, kMax,
                                        {.text = "MAX", .look = {.size = 40, .color = Color::White(), .style = platform::ui::FontStyle::Bold}});
  e->maxButtonObject = max->gameObject();
  max->gameObject()->SetActive(false);
  return e;
}

Color UI_StoreItemElement::ThumbnailColor(int itemId) {
  const TowerLobby* lobby = platform::App::Current().FindObjectOfType<TowerLobby>(true);
  const FurnitureEntry* entry = lobby ? lobby->catalog().Find(itemId) : nullptr;
  return entry ? entry->color : Color::White();
}

// The builder brand is tested first, so a gem kind of that brand gets the builder colour. The
// sparkle is decided separately and does not follow the background.
void UI_StoreItemElement::Init(const C_ItemStaticInfo* info) {
  if (!info) return;
  Color back = Color::White();
  if (info->brandType == BrandType::Brand0) back = builderBrandBackColor;
  else if (PremiumGem(*info)) back = gemItemBackColor;
  if (platform::ui::Image* image = thumbnailBackImage.get()) image->set_color(back);
  Show(gemItemParticle, PremiumGem(*info));
  // A copy, so the entry does not depend on the caller's pointer later. It must be set before
  // UpdateState, which returns at once without it.
  itemInfo = *info;
  gameObject()->set_name("storeItem" + std::to_string(info->id));
  if (platform::ui::Image* thumb = itemThumbnail.get()) thumb->set_color(ThumbnailColor(info->id));
  if (platform::ui::Label* name = itemNameText.get()) name->set_text(info->ItemName());
  if (platform::ui::Label* price = itemPriceText.get()) price->set_text(std::to_string(info->price));
  ShowEffect(*info);
  UpdateState();
}

// Relies on the order of SkillType: values up to AddScore_AllBlock are block bonuses, those from
// AddItem_Destroy1Block on are in-puzzle items, and whatever lies between uses the general label.
void UI_StoreItemElement::ShowEffect(const C_ItemStaticInfo& info) {
  const int skill = static_cast<int>(info.skillType);
  const bool block = skill <= static_cast<int>(SkillType::AddScore_AllBlock);
  const bool item = skill >= static_cast<int>(SkillType::AddItem_Destroy1Block);
  Show(blockBonusEffectImage, block);
  Show(blockBonusEffectText, block);
  Show(inGameItemEffectImage, item);
  Show(inGameItemEffectText, item);
  Show(effectText, !block && !item);
  const S_ResourceTable* table = S_ResourceTable::Instance();
  if (platform::ui::Image* icon = blockBonusEffectImage.get(); icon && block) {
    const bool all = info.skillType == SkillType::AddScore_AllBlock;
    // The skill value doubles as the index into the particle colours. The all-block bonus, a value
    // past the table's end and a missing table all get the near-white colour instead.
    const bool known = table && skill < static_cast<int>(table->popBlockParticleColor.size());
    icon->set_color(all || !known ? kAllBlocks : table->popBlockParticleColor[skill]);
  }
  if (platform::ui::Image* icon = inGameItemEffectImage.get(); icon && item) {
    // Counts from the first item skill: the one two places after AddItem_Destroy1Block gives 2,
    // the blue colour and the glyph "S".
    const int i = skill - static_cast<int>(SkillType::AddItem_Destroy1Block);
    icon->set_color(kItemColors[i]);
    if (GameObject* glyph = icon->gameObject()->FindChild("glyph"))
      glyph->GetComponent<platform::ui::Label>()->set_text(kItemGlyphs[i]);
  }
  // Emptied first so that an entry given another kind keeps no text of the old one. An AddMove
  // kind with an effect of 3 then reads kMoveText followed by 3.
  for (const auto* label : {&blockBonusEffectText, &inGameItemEffectText, &effectText})
    if (platform::ui::Label* l = label->get()) l->set_text("");
  if (platform::ui::Label* l = effectText.get(); l && info.skillType == SkillType::AddMove)
    l->set_text(kMoveText + std::to_string(info.skillEffect));
}

// A cap below 1 means no limit. With a cap of 2, owning 1 shows the buy button and owning 2 the
// marker; with a cap of 0 the button stays at any count. The two conditions are exact opposites,
// so one of the pair is always chosen. Without a data manager the count is taken as 0.
void UI_StoreItemElement::UpdateState() {
  if (!itemInfo) return;
  const M_DataManager* data = M_DataManager::Instance();
  const int owned = data ? data->dbUser.inventory.Owned(itemInfo->id) : 0;
  const int max = itemInfo->maxHaveAmount;
  const bool buyable = owned < max || max < 1;
  Show(itemPriceText, buyable);
  Show(buyButtonObject, buyable);
  Show(maxButtonObject, max > 0 && owned >= max);
  Show(coinIcon, itemInfo->buyType == BuyType::Coin);
  Show(gemIcon, itemInfo->buyType == BuyType::Gem);
}

// The event reaches the entries of other kinds too; they drop it here by id.
void UI_StoreItemElement::BuyFurniture(int itemId) {
  if (itemInfo && itemInfo->id == itemId) UpdateState();
}

void UI_StoreItemElement::ClickBuyItem() {
  if (!itemInfo) return;
  Kit::Sfx(SFX::ButtonClick);
  BuyItem(FurniturePurchase::CurrencyOf(*itemInfo), itemInfo->price);
}

// Ends silently without a kind or a data manager, or when the internet check fails; with no
// loading controller the check is skipped. The price and currency are the caller's, while the cap
// and balance are left to Buy.
void UI_StoreItemElement::BuyItem(AssetType assetType, int price) {
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  M_DataManager* data = M_DataManager::Instance();
  if (!itemInfo || !data || (loading && !loading->CheckInternet())) return;
  // The callback runs only after the write, when this entry may be gone; the weak handle then
  // drops it, and neither the announcement nor the gain popup follows.
  const auto result = FurniturePurchase::Buy(data->dbUser, *itemInfo, assetType, price, [w = platform::Weak(this), assetType] {
    if (UI_StoreItemElement* e = w.get()) e->Bought(assetType);
  });
  // Full means the button was showing an outdated count, so the entry refreshes to the max marker.
  // Paid needs nothing here because Bought handles it.
  if (result == FurniturePurchase::Result::Short) Kit::Open(UI_PopUp_Assetless::kId, UI_PopUp::SendData(assetType));
  else if (result == FurniturePurchase::Result::Full) UpdateState();
}

// The currency is announced before the gain popup opens. That popup posts BUY_FURNITURE in turn,
// so a listening entry of this kind refreshes once more.
void UI_StoreItemElement::Bought(AssetType assetType) {
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, this, assetType);
  UpdateState();
  if (itemInfo) Kit::Open("GainFurniture", UI_PopUp::SendData(itemInfo->id));
  Kit::Sfx(SFX::Purchase);
}

// Remembers whether a bus was there to register with, so OnDestroy removes only a listener that
// was added.
void UI_StoreItemElement::Start() {
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddListener(EVENT_TYPE::BUY_FURNITURE, OnEvent::Of(this));
    listening_ = true;
  }
  UpdateState();
}

void UI_StoreItemElement::OnDestroy() {
  if (EventManager* bus = EventManager::Instance(); bus && listening_)
    bus->RemoveListener(EVENT_TYPE::BUY_FURNITURE, OnEvent::Of(this));
}

// The parameter must hold an int for this event, as std::get throws on any other alternative; the
// gain popup posts the id as one.
void UI_StoreItemElement::OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam& param) {
  if (type == EVENT_TYPE::BUY_FURNITURE) BuyFurniture(std::get<int>(param));
}

}  // namespace brisora
