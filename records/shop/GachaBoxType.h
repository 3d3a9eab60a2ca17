#pragma once
// The looks of a box on the box-opening screen; the first three are also the kinds of random box.

#include <optional>
#include <string_view>

namespace brisora {

enum class GachaBoxType { YELLOW = 0, RUBY = 1, DIA = 2, GACHA = 3 };

std::string_view GachaBoxTypeName(GachaBoxType type);
// The member of that name; none for any other text.
std::optional<GachaBoxType> ParseGachaBoxType(std::string_view name);

}  // namespace brisora
