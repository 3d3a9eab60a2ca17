/*
 * Maps box looks to their names and back through one table indexed by the enum's value, so the
 * table's order must follow GachaBoxType.
 */
#include "records/shop/GachaBoxType.h"

#include <array>

namespace brisora {

namespace {
constexpr std::array<std::string_view, 4> kNames = {"YELLOW", "RUBY", "DIA", "GACHA"};
}

std::string_view GachaBoxTypeName(GachaBoxType type) { return kNames[static_cast<size_t>(type)]; }

std::optional<GachaBoxType> ParseGachaBoxType(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<GachaBoxType>(i);
  return std::nullopt;
}

}  // namespace brisora
