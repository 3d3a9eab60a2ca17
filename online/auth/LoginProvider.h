#pragma once
// The games-service sign-in of the title and the settings panel.

#include <functional>
#include <string>
#include <string_view>

#include "records/online/CallbackResult.h"

namespace brisora {

class LoginProvider {
 public:
  // Nothing to configure on this platform; the games-service client keeps no debug log.
  static void InitLoginProvider();
  static void LoginGoogle(std::function<void(CallbackResult)> callback);
  // The hosted sign-in's credential for a games-service id token ("gs:<account>:<nonce>");
  // empty for text that is not such a token.
  static std::string CredentialOfIdToken(std::string_view idToken);
};

}  // namespace brisora
