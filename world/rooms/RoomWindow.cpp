#include "world/rooms/RoomWindow.h"

#include "platform/anim/Tweens.h"

namespace brisora {

void RoomWindow::Open(platform::GameObject* window) {
  if (!window) return;
  window->SetActive(true);
  window->transform().set_localScale({0, 0, 0});
  platform::anim::TweenScale(window->transform(), {1, 1, 1}, 0.3f).SetEase(platform::anim::Ease::InOutCubic);
}

void RoomWindow::Close(platform::GameObject* window) {
  if (window) window->SetActive(false);
}

}  // namespace brisora
