#include "platform/device/SecretNames.h"

#include <cctype>
#include <string>

namespace platform::device {

bool SecretNames::IsSecret(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view word : {"token", "password", "passwd", "secret", "credential", "apikey", "api_key"})
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace platform::device
