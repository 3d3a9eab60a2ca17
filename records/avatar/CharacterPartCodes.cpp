/*
 * Translates between part types, base item codes and names by position in two fixed tables. The
 * code table starts at type 1, the name table at type 0.
 */
#include "records/avatar/CharacterPartCodes.h"

#include <algorithm>

namespace brisora {

namespace {

// An entry's position is its type's numeric value, so the order must follow the enum; both name
// lookups depend on it.
constexpr std::array<std::string_view, 23> kTypeNames = {
    "SKIN",        "HAIR_FRONT",   "HAIR_BACK",       "EYE",           "EYEBROW",        "MOUTH",
    "FACE",        "TOP_INNER",    "TOP_OUTER",       "BOTTOM_PANTS",  "BOTTOM_SKIRT",   "ONEPIECE",
    "SHOES",       "SOCKS",        "ACCESSORY_HEAD",  "ACCESSORY_EYE", "ACCESSORY_EAR",  "ACCESSORY_MOUTH",
    "ACCESSORY_NECK", "ACCESSORY_HAND", "ACCESSORY_BODY", "ACCESSORY_FACE", "ACCESSORY_BACKGROUND"};

}  // namespace

int CharacterPartCodes::GetPartCode(CharacterPartType type) {
  const int t = static_cast<int>(type);
  return t >= 1 && t <= 22 ? kPartCodes[t - 1] : 0;
}

CharacterPartType CharacterPartCodes::TypeOfCode(int code) {
  // Integer division drops the remainder: 143210 becomes 140000, found at t = 3, which is EYE.
  // 185000 becomes 180000, which matches no entry.
  const int base = code / kCodeRange * kCodeRange;
  for (int t = 1; t <= 22; ++t)
    if (kPartCodes[t - 1] == base) return static_cast<CharacterPartType>(t);
  return CharacterPartType::SKIN;
}

std::string_view CharacterPartCodes::GetPartTypeName(CharacterPartType type) {
  const int t = static_cast<int>(type);
  return t >= 0 && t < static_cast<int>(kTypeNames.size()) ? kTypeNames[t] : std::string_view();
}

std::optional<CharacterPartType> CharacterPartCodes::ParsePartType(std::string_view name) {
  const auto it = std::find(kTypeNames.begin(), kTypeNames.end(), name);
  if (it == kTypeNames.end()) return std::nullopt;
  return static_cast<CharacterPartType>(it - kTypeNames.begin());
}

}  // namespace brisora
