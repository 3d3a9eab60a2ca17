#pragma once
// The signed-in user of the hosted sign-in and the flag the backend boot waits for. Ids, never
// tokens or credentials, reach the log and the trace ("signin <user id> guest|games").

#include <functional>
#include <optional>

#include "records/online/CallbackResult.h"
#include "platform/cloud/Auth.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class BackendAuthManager : public platform::Behaviour<BackendAuthManager> {
 public:
  using ResultCallback = std::function<void(CallbackResult)>;

  // The one the current App's backend manager wired; null before it exists and once it is gone.
  static BackendAuthManager* Current();

  platform::cloud::Auth* auth = nullptr;
  std::optional<platform::cloud::UserInfo> user;
  bool isInit = false;

  const std::optional<platform::cloud::UserInfo>& User() const { return user; }
  bool IsInit() const { return isInit; }
  std::string UserId() const { return user ? user->userId : std::string(); }

  void InitAuthMgr();
  bool CheckLoginState() const;
  void LoginedLogin();
  void LoginedAnonymous();
  // The games-service sign-in; the callback gets SUCCESS once the new user is adopted, FAIL when
  // it failed (also when the App has no games service installed): the user adopted before, if any,
  // then stays signed in and ready. Over a guest it is an account link: the guest stays the kept
  // sign-in until ConfirmLink, and AbandonLink returns to it.
  void GoogleLogined(ResultCallback callback);
  bool LinkPending() const { return auth && auth->PendingLink().has_value(); }
  void ConfirmLink();
  void AbandonLink();
  bool CheckIsAnonymous() const;
  void TryGoogleLogout();
  // The Game Center path: no caller, and no such service on this platform: answers FAIL.
  void AppleLogined(ResultCallback callback);
  void BackendSignOut();

 private:
  platform::Routine TryBackendLogin(ResultCallback callback);
  void Adopt(const platform::cloud::UserInfo& info);
  // Logs `why`; the user adopted before, if still signed in, stays ready.
  void FailSignIn(const ResultCallback& callback, const std::string& why);
};

}  // namespace brisora
