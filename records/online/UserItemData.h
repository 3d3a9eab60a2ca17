#pragma once
// One special item of the user record: a value under a key and a kind.

#include <optional>
#include <string>
#include <string_view>

namespace brisora {

enum class UserItemType { anim = 0, inapp = 1, emblem = 2 };

const char* UserItemTypeName(UserItemType t);
std::optional<UserItemType> UserItemTypeOfName(std::string_view name);

struct UserItemData {
  int idx = 0;
  std::string key;
  UserItemType type = UserItemType::anim;
  int v = 0;
};

}  // namespace brisora
