/*
 * Hands sign-in and the player id over to the app's account manager, with an answer ready when
 * there is none.
 */
#include "tower/core/managers/M_PlatformLoginManager.h"

#include <utility>

#include "online/auth/BackendAuthManager.h"
#include "tower/core/config/VarList.h"

namespace brisora {

void M_PlatformLoginManager::GoogleLoginBtnOnClick(std::function<void(CallbackResult)> done) {
  BackendAuthManager* auth = BackendAuthManager::Current();
  if (!auth) {
    // Here `done` runs before this call returns.
    if (done) done(CallbackResult::FAIL);
    return;
  }
  auth->GoogleLogined([done = std::move(done)](CallbackResult r) {
    if (done) done(r);
  });
}

std::string M_PlatformLoginManager::UserId() {
  if (const BackendAuthManager* auth = BackendAuthManager::Current(); auth && !auth->UserId().empty())
    return auth->UserId();
  // Reached with no manager or an empty account id.
  return VarList::GetUid();
}

}  // namespace brisora
