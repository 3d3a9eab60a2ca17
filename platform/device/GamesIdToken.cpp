#include "platform/device/GamesIdToken.h"

namespace platform::device {

namespace {
constexpr std::string_view kTokenPrefix = "gs1.";
}

std::string GamesIdToken::Make(std::string_view playerId, std::string_view signedNonce) {
  return std::string(kTokenPrefix) + std::string(playerId) + "." + std::string(signedNonce);
}

std::optional<std::string> GamesIdToken::PlayerOf(std::string_view token) {
  if (!token.starts_with(kTokenPrefix)) return std::nullopt;
  token.remove_prefix(kTokenPrefix.size());
  const size_t dot = token.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == token.size()) return std::nullopt;
  return std::string(token.substr(0, dot));
}

std::string GamesIdToken::Credential(std::string_view token) {
  const auto account = PlayerOf(token);
  if (!account) return {};
  return "gs:" + *account + ":" + std::string(token.substr(token.rfind('.') + 1));
}

}  // namespace platform::device
