/*
 * Fills one entry of a contents list from an item code and keeps its tint in step with the
 * inventory. Both public setters go through SetItem, which looks the code up, passes the row to
 * the icon, keeps the preview and picks the tint; they differ only in the percent label. A tap
 * sends the stored item to the preview.
 */
#include "shop/gacha/GachaItemProbabilityIcon.h"

#include <cstdio>

#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaShopItemPreview.h"

namespace brisora {

std::string GachaItemProbabilityIcon::PercentText(float percent) {
  char text[32];
  // Up to seven significant digits without trailing zeros: 12.5 gives "12.5%" and 5 gives "5%".
  // Shares below 0.0001 switch to exponent form, such as "1e-05%".
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(percent));
  return text;
}

void GachaItemProbabilityIcon::Awake() {
  // The item the icon reports is ignored; OnClick uses this entry's own itemData.
  if (GachaItemIcon* icon = gachaItemIcon.get())
    tap_ = icon->OnClickEvent.Subscribe(this, [this](const std::optional<ItemData>&) { OnClick(); });
}

void GachaItemProbabilityIcon::SetItem(int itemCode, GachaShopItemPreview* preview) {
  const ItemData* row = ItemDataContainer::GetItemData(itemCode);
  // A code missing from the catalogue empties itemData, so CheckIsGet returns early and a tap does
  // nothing.
  itemData = row ? std::optional<ItemData>(*row) : std::nullopt;
  if (GachaItemIcon* icon = gachaItemIcon.get()) icon->SetIcon(row);
  gachaShopItemPreview = preview;
  OffParticle();
  // SetIcon does not touch the colour, so a reused entry needs this to lose the tint of its
  // previous item.
  CheckIsGet();
}

void GachaItemProbabilityIcon::SetGachaBoxData(int itemCode, float percent, GachaShopItemPreview* preview) {
  SetItem(itemCode, preview);
  if (platform::ui::Label* label = probabilityText.get()) {
    label->gameObject()->SetActive(true);
    label->set_text(PercentText(percent));
  }
}

void GachaItemProbabilityIcon::SetPackageItemData(int itemCode, GachaShopItemPreview* preview) {
  SetItem(itemCode, preview);
  if (platform::ui::Label* label = probabilityText.get()) label->gameObject()->SetActive(false);
}

void GachaItemProbabilityIcon::CheckIsGet() {
  const User* user = User::Instance();
  if (!itemData || !user || !user->itemInventory) return;
  if (user->itemInventory->GetItemCount(itemData->itemCode) < 1) SetUnGet();
  else SetGet();
}

void GachaItemProbabilityIcon::SetGet() {
  GachaItemIcon* icon = gachaItemIcon.get();
  if (platform::ui::Image* image = icon ? icon->Icon() : nullptr) image->set_color(platform::Color::White());
}

void GachaItemProbabilityIcon::SetUnGet() {
  GachaItemIcon* icon = gachaItemIcon.get();
  if (platform::ui::Image* image = icon ? icon->Icon() : nullptr) image->set_color(kUnGet);
}

void GachaItemProbabilityIcon::OnClick() {
  GachaShopItemPreview* preview = gachaShopItemPreview.get();
  if (preview && itemData) preview->ShowPreview(*itemData);
}

void GachaItemProbabilityIcon::GetParticle() {
  if (platform::GameObject* p = particles.get()) p->SetActive(true);
  // Drops a SetGet still waiting from an earlier call, so the full colour returns one second after
  // the latest sparkle began.
  CancelInvoke();
  Invoke([this] { SetGet(); }, kSetGetDelay);
}

void GachaItemProbabilityIcon::OffParticle() {
  if (platform::GameObject* p = particles.get()) p->SetActive(false);
}

void GachaItemProbabilityIcon::RemapReferences(const platform::CloneMap& map) {
  gachaItemIcon = map.Map(gachaItemIcon.get());
  probabilityText = map.Map(probabilityText.get());
  particles = map.Map(particles.get());
  gachaShopItemPreview = map.Map(gachaShopItemPreview.get());
}

}  // namespace brisora
