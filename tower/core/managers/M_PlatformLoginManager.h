#pragma once
// The tower game's sign-in, over the app's own: the player id is the app's signed-in account, and
// the sign-in button runs the app's games-service sign-in. No id token is ever kept here.

#include <functional>
#include <string>

#include "records/online/CallbackResult.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class M_PlatformLoginManager : public L_Singletone<M_PlatformLoginManager> {
 public:
  std::string googleIdToken;

  // The sign-in button: the app's games-service sign-in; `done` gets its result.
  void GoogleLoginBtnOnClick(std::function<void(CallbackResult)> done = {});
  const std::string& GoogleIdToken() const { return googleIdToken; }
  // The signed-in player's id, empty before a sign-in.
  static std::string UserId();
};

}  // namespace brisora
