#pragma once
// Names of values that must never be recorded: anything that reads as a token, password, secret
// or credential.

#include <string_view>

namespace platform::device {

class SecretNames {
 public:
  static constexpr std::string_view kFiltered = "[filtered]";
  // True when `name` contains, in any letter case, token, password, passwd, secret, credential,
  // apikey or api_key.
  static bool IsSecret(std::string_view name);
};

}  // namespace platform::device
