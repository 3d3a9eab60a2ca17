/*
 * Plays the moves of one gacha box and dresses the item that comes out of it. SetTrigger works as
 * a small state switch built on tweens: "Idle" hides the item and nudges the box lightly, "Open"
 * punches the box harder while the item grows from nothing. SetItem changes the picture and tag
 * without starting a move.
 */
#include "shop/gacha/GachaBoxAnimationObject.h"

#include "avatar/items/ItemIconCache.h"
#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace anim = platform::anim;

// Leaves out state_, so a copy begins with no trigger.
GachaBoxAnimationObject::GachaBoxAnimationObject(const GachaBoxAnimationObject& o)
    : Behaviour(o),
      boxObject(o.boxObject),
      itemIcon(o.itemIcon),
      starIcon(o.starIcon),
      stars(o.stars),
      particleTagRenderer(o.particleTagRenderer) {}

void GachaBoxAnimationObject::SetTrigger(const std::string& trigger) {
  state_ = trigger;
  platform::GameObject* box = boxObject.get();
  platform::ui::Image* item = itemIcon.get();
  // Ends the earlier move first, so that an old punch and a new one do not both drive the box's
  // scale.
  if (box) anim::KillTweens(&box->transform(), true);
  if (trigger == "Idle") {
    if (item) item->gameObject()->SetActive(false);
    if (box) {
      box->transform().set_localScale({1, 1, 1});
      anim::TweenPunchScale(box->transform(), {0.06f, 0.06f, 0}, 1.2f, 2, 1);
    }
  } else if (trigger == "Open") {
    if (box) anim::TweenPunchScale(box->transform(), {0.25f, 0.25f, 0}, kOpenTime, 6, 0.6f);
    if (item) {
      item->gameObject()->SetActive(true);
      platform::Transform& t = item->transform();
      t.set_localScale({0, 0, 0});
      anim::TweenScale(t, 1.f, kOpenTime).SetEase(anim::Ease::OutBack);
    }
  }
}

void GachaBoxAnimationObject::SetItem(const ItemData& item) {
  if (platform::ui::Image* icon = itemIcon.get()) icon->set_sprite(ItemIconCache::GetPartsIcon(item.itemCode, item.ItemType()));
  SetStarIcon(item.rarity);
  if (platform::GameObject* tag = particleTagRenderer.get()) tag->SetActive(!item.particleName.empty());
}

void GachaBoxAnimationObject::SetStarIcon(int rarity) {
  platform::ui::Image* star = starIcon.get();
  if (!star) return;
  star->gameObject()->SetActive(false);
  // Rarities 2 to 5 sit at indexes 0 to 3, so rarity 4 uses stars[2]; a rarity outside that range
  // clears the sprite instead of reading past the array.
  star->set_sprite(rarity >= 2 && rarity <= 5 ? stars[static_cast<size_t>(rarity - 2)] : nullptr);
}

void GachaBoxAnimationObject::RemapReferences(const platform::CloneMap& map) {
  boxObject = map.Map(boxObject.get());
  itemIcon = map.Map(itemIcon.get());
  starIcon = map.Map(starIcon.get());
  particleTagRenderer = map.Map(particleTagRenderer.get());
}

}  // namespace brisora
