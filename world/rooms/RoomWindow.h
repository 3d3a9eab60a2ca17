#pragma once
// Shows or hides one of the room windows: opening activates it and scales it up from zero in 0.3 s
// (in-out cubic); closing hides it at once. Null objects are ignored.

#include "platform/core/GameObject.h"

namespace brisora {

struct RoomWindow {
  static void Open(platform::GameObject* window);
  static void Close(platform::GameObject* window);
  static bool IsOpen(const platform::GameObject* window) { return window && window->activeSelf(); }
};

}  // namespace brisora
