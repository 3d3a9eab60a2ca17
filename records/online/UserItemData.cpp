/*
 * Converts item kinds to their stored names and back. The reverse lookup compares against
 * UserItemTypeName, so both directions share one spelling; matching is exact and case-sensitive.
 */
#include "records/online/UserItemData.h"

namespace brisora {

const char* UserItemTypeName(UserItemType t) {
  switch (t) {
    case UserItemType::anim: return "anim";
    case UserItemType::inapp: return "inapp";
    case UserItemType::emblem: return "emblem";
  }
  return "anim";
}

std::optional<UserItemType> UserItemTypeOfName(std::string_view name) {
  for (auto t : {UserItemType::anim, UserItemType::inapp, UserItemType::emblem})
    if (name == UserItemTypeName(t)) return t;
  return std::nullopt;
}

}  // namespace brisora
