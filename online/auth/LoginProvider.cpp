#include "online/auth/LoginProvider.h"

#include "platform/core/Log.h"
#include "platform/device/GamesService.h"

namespace brisora {

void LoginProvider::InitLoginProvider() {}

void LoginProvider::LoginGoogle(std::function<void(CallbackResult)> callback) {
  platform::device::GamesService::Instance().Authenticate([callback = std::move(callback)](bool ok) {
    if (!ok) {
      platform::Log::Info("Authentication failed");
      if (callback) callback(CallbackResult::FAIL);
      return;
    }
    platform::Log::Info("games-service authentication succeeded");
    if (callback) callback(CallbackResult::SUCCESS);
  });
}

std::string LoginProvider::CredentialOfIdToken(std::string_view idToken) {
  using platform::device::GamesService;
  const auto account = GamesService::PlayerOfToken(idToken);
  if (!account) return {};
  const size_t dot = idToken.rfind('.');
  return "gs:" + *account + ":" + std::string(idToken.substr(dot + 1));
}

}  // namespace brisora
