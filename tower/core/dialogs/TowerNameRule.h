#pragma once
// Which tower names are taken: no space, at most 18 UTF-8 bytes, only word characters (letters of
// any script, digits, '_'), '@' and '.', and no word of the app's word filter.

#include <string_view>

namespace brisora {

struct TowerNameRule {
  static constexpr size_t kMaxBytes = 18;
  static bool IsWellFormed(std::string_view name);
  static bool IsValid(std::string_view name);  // well formed and clean
};

}  // namespace brisora
