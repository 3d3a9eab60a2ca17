#pragma once
// Shows or hides one of the room windows: opening activates it and scales it up from zero in 0.3 s
// (in-out cubic); closing hides it at once. Null objects are ignored. The windows sit on one canvas
// of their own, over the world's controls and the chat, under the popups.

#include "platform/core/GameObject.h"

namespace brisora {

struct RoomWindow {
  static constexpr int kCanvasOrder = 25;
  static constexpr const char* kCanvasName = "WorldRoomCanvas";

  // The scene's room-window canvas, made on first use.
  static platform::GameObject* WindowCanvas();
  static void Open(platform::GameObject* window);
  static void Close(platform::GameObject* window);
  static bool IsOpen(const platform::GameObject* window) { return window && window->activeSelf(); }
};

}  // namespace brisora
