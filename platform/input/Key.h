#pragma once
// Keyboard keys by the engine's names, and their SDL key codes.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::input {

enum class Key : uint8_t {
  None,
  Escape, Home, Space, Return, Backspace, Tab, Delete,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  kCount,
};

class Keys {
 public:
  // "Escape", "A", "Space", "Alpha1", ... (case-insensitive; single letters and digits too).
  static std::optional<Key> Parse(std::string_view name);
  static const char* Name(Key key);
  static std::optional<Key> FromSdl(int32_t keycode);
};

}  // namespace platform::input
