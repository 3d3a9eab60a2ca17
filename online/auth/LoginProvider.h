#pragma once
// The games-service sign-in of the title and the settings panel, through the App's installed
// games service (platform/device/GamesService); without one it fails aloud.

#include <functional>

#include "records/online/CallbackResult.h"

namespace brisora {

class LoginProvider {
 public:
  // Nothing to configure on this platform; the games-service client keeps no debug log.
  static void InitLoginProvider();
  static void LoginGoogle(std::function<void(CallbackResult)> callback);
};

}  // namespace brisora
