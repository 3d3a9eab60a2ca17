#include "platform/device/GamesService.h"

#include "platform/device/ServiceOf.h"
#include "platform/device/SimGamesService.h"

namespace platform::device {

namespace {
constexpr std::string_view kTokenPrefix = "gs1.";
}

GamesService& GamesService::Instance() { return Of(App::Current()); }
GamesService& GamesService::Of(App& app) { return ServiceOf<GamesService, SimGamesService>(app); }

std::string GamesService::MakeToken(std::string_view playerId, std::string_view nonce) {
  return std::string(kTokenPrefix) + std::string(playerId) + "." + std::string(nonce);
}

std::optional<std::string> GamesService::PlayerOfToken(std::string_view token) {
  if (!token.starts_with(kTokenPrefix)) return std::nullopt;
  token.remove_prefix(kTokenPrefix.size());
  const size_t dot = token.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == token.size()) return std::nullopt;
  return std::string(token.substr(0, dot));
}

}  // namespace platform::device
