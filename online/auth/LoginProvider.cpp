/*
 * Turns the games service's yes or no into a CallbackResult for the caller's callback; a missing
 * service counts as FAIL.
 */
#include "online/auth/LoginProvider.h"

#include "platform/core/Log.h"
#include "platform/device/GamesService.h"

namespace brisora {

void LoginProvider::InitLoginProvider() {}

void LoginProvider::LoginGoogle(std::function<void(CallbackResult)> callback) {
  using platform::device::GamesService;
  GamesService* games = GamesService::Find(platform::App::Current());
  // Here the callback runs before LoginGoogle returns, so a caller must set up its own state
  // before calling.
  if (!games) {
    platform::Log::Error(std::string("games-service authentication failed: ") + GamesService::kNoneInstalled);
    if (callback) callback(CallbackResult::FAIL);
    return;
  }
  games->Authenticate([callback = std::move(callback)](bool ok) {
    if (!ok) {
      platform::Log::Info("Authentication failed");
      if (callback) callback(CallbackResult::FAIL);
      return;
    }
    platform::Log::Info("games-service authentication succeeded");
    if (callback) callback(CallbackResult::SUCCESS);
  });
}

}  // namespace brisora
