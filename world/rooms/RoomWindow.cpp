/*
 * Finds or creates the canvas shared by the room windows, and shows or hides single windows on it.
 */
#include "world/rooms/RoomWindow.h"

#include "app/widgets/UiKit.h"
#include "platform/anim/Tweens.h"
#include "platform/core/App.h"

namespace brisora {

platform::GameObject* RoomWindow::WindowCanvas() {
  platform::GameObject* canvas = platform::App::Current().Find(kCanvasName);
  // A canvas about to be destroyed would take new windows down with it, so a new one is made
  // instead.
  if (canvas && !canvas->destroy_pending()) return canvas;
  return UiKit::Canvas(kCanvasName, nullptr, kCanvasOrder);
}

void RoomWindow::Open(platform::GameObject* window) {
  if (!window) return;
  window->SetActive(true);
  // Starting from zero makes each opening play the whole growth, even when the window was left at
  // full size.
  window->transform().set_localScale({0, 0, 0});
  platform::anim::TweenScale(window->transform(), {1, 1, 1}, 0.3f).SetEase(platform::anim::Ease::InOutCubic);
}

void RoomWindow::Close(platform::GameObject* window) {
  if (window) window->SetActive(false);
}

}  // namespace brisora
