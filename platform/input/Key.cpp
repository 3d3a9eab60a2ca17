/*
 * Translates keys between the Key enum, its text name and SDL's keycode. Name reads a table
 * indexed by enum value, Parse searches that table after trying digits and two aliases, and
 * FromSdl maps runs of keycodes by offset and the rest one by one. No state changes, so calls may
 * come in any order.
 */
#include "platform/input/Key.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace platform::input {

namespace {

// An entry's position is its enum value, so a key added to Key needs its name inserted here at the
// same place.
constexpr const char* kNames[] = {
    "None", "Escape", "Home", "Space", "Return", "Backspace", "Tab", "Delete",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kNames) == static_cast<size_t>(Key::kCount));

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

Key Offset(Key first, int i) { return static_cast<Key>(static_cast<int>(first) + i); }

}  // namespace

std::optional<Key> Keys::Parse(std::string_view name) {
  // The table has no bare digits: "7" becomes Alpha0 + 7, which is Alpha7.
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) return Offset(Key::Alpha0, name[0] - '0');
  if (SameLetters(name, "Enter")) return Key::Return;
  if (SameLetters(name, "Back")) return Key::Escape;
  // Starts at 1 so that "None" yields nullopt rather than a key.
  for (size_t i = 1; i < std::size(kNames); ++i)
    if (SameLetters(name, kNames[i])) return static_cast<Key>(i);
  return std::nullopt;
}

const char* Keys::Name(Key key) {
  const auto i = static_cast<size_t>(key);
  // kCount and anything above it fall outside the table and read as "None".
  return i < std::size(kNames) ? kNames[i] : "None";
}

std::optional<Key> Keys::FromSdl(int32_t k) {
  // Needs both SDL's codes and Key to run without gaps: SDLK_c - SDLK_a is 2, and A + 2 is C.
  if (k >= SDLK_a && k <= SDLK_z) return Offset(Key::A, k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return Offset(Key::Alpha0, k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return Offset(Key::F1, k - SDLK_F1);
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_HOME: case SDLK_AC_HOME: return Key::Home;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return std::nullopt;
  }
}

}  // namespace platform::input
