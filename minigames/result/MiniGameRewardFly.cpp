/*
 * Splits an amount into icons and sends them to the wealth display. Without a UI root or display
 * nothing flies, and types other than coins and crystals are ignored.
 */
#include "minigames/result/MiniGameRewardFly.h"

#include "app/display/UIManager.h"
#include "platform/core/Transform.h"

namespace brisora {

MiniGameRewardFly::Icons MiniGameRewardFly::IconsFor(int amount) {
  if (amount <= 0) return {};
  if (amount <= kMaxIcons) return {amount, 1};
  // The division drops the rest: 120 becomes 50 icons worth 2, which add up to 100.
  return {kMaxIcons, amount / kMaxIcons};
}

void MiniGameRewardFly::Fly(WealthType type, platform::Vector2 from, int amount) {
  const Icons icons = IconsFor(amount);
  if (icons.count == 0) return;
  UIManager* ui = UIManager::Instance();
  WealthDisplay* display = ui ? ui->wealthUIMgr.get() : nullptr;
  if (!display) return;
  if (type == WealthType::COIN)
    display->GetCoin(from, TransformViewType::SCREEN, icons.count, icons.value, false);
  else if (type == WealthType::CRYSTAL)
    display->GetCrystal(from, TransformViewType::SCREEN, icons.count, icons.value, false);
}

void MiniGameRewardFly::Fly(WealthType type, const platform::Transform& from, int amount) {
  // The transform's position is used as the screen point, without its depth.
  const platform::Vector3 at = from.position();
  Fly(type, platform::Vector2{at.x, at.y}, amount);
}

}  // namespace brisora
