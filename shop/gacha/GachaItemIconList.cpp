/*
 * Fills a row of icons and plays its entrance. SetIconImage first pairs icons with items by
 * position, then widens the two frame images and scales the shown icons up one after another.
 * Items beyond the number of icons are not displayed.
 */
#include "shop/gacha/GachaItemIconList.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shop/gacha/GachaItemIcon.h"

namespace brisora {

namespace anim = platform::anim;

void GachaItemIconList::GrowWidth(platform::ui::Image* image, float duration) {
  platform::ui::RectTransform* rect = image ? image->rectTransform() : nullptr;
  if (!rect) return;
  anim::KillTweens(rect, true);  // an earlier pop-in ends at full width
  // Must follow the kill: a width read in mid-tween would be partial and would become the new
  // target.
  const platform::Vector2 full = rect->sizeDelta();
  rect->set_sizeDelta({0, full.y});
  anim::TweenSizeDelta(*rect, full, duration).SetEase(anim::Ease::OutBack);
}

void GachaItemIconList::SetIconImage(const std::vector<ItemData>& itemDatas) {
  for (size_t i = 0; i < icons.size(); ++i) {
    GachaItemIcon* icon = icons[i].get();
    if (!icon) continue;
    const bool shown = i < itemDatas.size();
    icon->gameObject()->SetActive(shown);
    if (shown) icon->SetIcon(&itemDatas[i]);
  }
  GrowWidth(titleImage.get(), kTitleGrow);
  GrowWidth(backImage.get(), kBackGrow);
  float delay = kIconsDelay;
  for (const auto& weak : icons) {
    GachaItemIcon* icon = weak.get();
    // Shown icons come first, so the first hidden one ends the row; an empty reference ends it
    // too.
    if (!icon || !icon->gameObject()->activeSelf()) break;
    platform::Transform& t = icon->transform();
    anim::KillTweens(&t, true);
    t.set_localScale({0, 0, 0});
    anim::TweenScale(t, 1.f, kIconGrow).SetDelay(delay).SetEase(anim::Ease::OutBack);
    // The third icon starts at 0.2 + 2 * 0.06 = 0.32 s and, growing for 0.1 s, overlaps the
    // fourth, which starts at 0.38 s.
    delay += kIconGap;
  }
}

void GachaItemIconList::RemapReferences(const platform::CloneMap& map) {
  for (auto& icon : icons) icon = map.Map(icon.get());
  titleImage = map.Map(titleImage.get());
  backImage = map.Map(backImage.get());
}

}  // namespace brisora
