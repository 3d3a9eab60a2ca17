/*
 * Plays the reward effect on a host that fills the canvas. CreateAssetGainShow restarts the flash,
 * takes icons from the pool and chains two tweens on each: a burst to a random point, then the
 * flight to the counter. An icon's active flag doubles as its in-use mark: TakeIcon looks for
 * inactive ones, Flying counts active ones, and landing switches the icon off again.
 */
#include "tower/core/loading/S_AssetGainShowController.h"

#include <random>

#include "app/widgets/UiKit.h"
#include "platform/anim/Tweens.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/managers/M_SoundManager.h"

namespace brisora {

namespace anim = platform::anim;
using K = UiKit;

S_AssetGainShowController* S_AssetGainShowController::Build(platform::GameObject* canvas) {
  platform::GameObject* host = K::Rect("TowerAssetGain", canvas, K::Box::Fill());
  auto* self = host->AddComponent<S_AssetGainShowController>();
  // The flash covers the whole canvas, so it starts fully transparent and must not catch touches.
  platform::ui::Image* flash = K::Panel("gainFadeImage", host, platform::Color{1, 1, 1, 0});
  flash->set_raycastTarget(false);
  self->gainFadeImage = flash;
  return self;
}

platform::Color S_AssetGainShowController::IconColor(AssetType type) {
  switch (type) {
    case AssetType::Coin: return {0.98f, 0.78f, 0.2f, 1};
    case AssetType::Gem: return {0.35f, 0.75f, 0.98f, 1};
    case AssetType::Heart: return {0.95f, 0.35f, 0.45f, 1};
    case AssetType::Key: return {0.7f, 0.6f, 0.95f, 1};
  }
  return {1, 1, 1, 1};
}

// Coin and Key both fly to the coin counter, as there is no separate point for keys.
platform::Vector2 S_AssetGainShowController::AimOf(AssetType type) const {
  return type == AssetType::Heart ? heartAim : type == AssetType::Gem ? gemAim : coinAim;
}

int S_AssetGainShowController::Flying() const {
  int n = 0;
  for (const auto& icon : pool_)
    if (icon && icon->gameObject()->activeSelf()) ++n;
  return n;
}

// A new icon is made only when none is idle, so the pool grows to the largest number in flight at
// once. Entries whose icon was destroyed are skipped.
platform::ui::Image* S_AssetGainShowController::TakeIcon() {
  for (const auto& icon : pool_)
    if (icon && !icon->gameObject()->activeSelf()) return icon.get();
  platform::ui::Image* icon = K::Image("assetGainShow", gameObject(), {{72, 72}, {0, 0}}, platform::Color{1, 1, 1, 1});
  icon->set_raycastTarget(false);
  pool_.emplace_back(icon);
  return icon;
}

void S_AssetGainShowController::CreateAssetGainShow(AssetType assetType, platform::Vector2 createPos, int count) {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::Reward);
  if (platform::ui::Image* flash = gainFadeImage.get()) {
    // Stops a fade left from an earlier reward, which would otherwise pull the new flash down.
    anim::KillTweens(flash);
    platform::Color c = flash->color();
    c.a = 0.6f;
    flash->set_color(c);
    anim::TweenFade(*flash, 0, kBurstSeconds);
  }
  static thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_real_distribution<float> spread(-0.2f, 0.2f);
  bool first = true;
  for (int i = 0; i < count; ++i) {
    platform::ui::Image* icon = TakeIcon();
    icon->set_color(IconColor(assetType));
    // Must happen before the next TakeIcon, or the pool would hand out the same icon again.
    icon->gameObject()->SetActive(true);
    auto* rect = icon->rectTransform();
    rect->set_anchoredPosition(createPos);
    // The scatter reaches 0.2 * 1080 = 216 units sideways and 0.2 * 1920 = 384 up or down from
    // createPos.
    const platform::Vector2 burst{createPos.x + spread(random) * 1080, createPos.y + spread(random) * 1920};
    const platform::Vector2 aim = AimOf(assetType);
    anim::KillTweens(rect);
    anim::TweenAnchorPos(*rect, burst, kBurstSeconds).OnComplete([rect, aim, icon = platform::Weak(icon), assetType, first] {
      // rect is a plain pointer into the icon's object, so the weak icon is tested before it is
      // used.
      if (!icon) return;
      anim::TweenAnchorPos(*rect, aim, kFlySeconds).OnComplete([icon, assetType, first] {
        if (!icon) return;
        icon->gameObject()->SetActive(false);
        // Six icons still give one post, about 0.25 + 0.6 = 0.85 seconds after the start; a count
        // of 0 gives none.
        if (!first) return;
        if (EventManager* bus = EventManager::Instance())
          bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, assetType);
      });
    });
    first = false;
  }
}

}  // namespace brisora
