#pragma once
// The languages the game speaks; a member's name is its column in the text table.

#include <string_view>

namespace brisora {

enum class LanguageType {
  korean = 0,
  english = 1,
  portuguese = 2,
  chinese_traditional = 3,
  chinese_simplified = 4,
  japanese = 5,
  russian = 6,
  vietnamese = 7,
  spanish = 8,
  indonesian = 9,
};

constexpr int kLanguageCount = 10;

// Column name of a language ("korean", "chinese_traditional", ...); "" outside the table.
std::string_view LanguageColumnName(LanguageType t);

}  // namespace brisora
