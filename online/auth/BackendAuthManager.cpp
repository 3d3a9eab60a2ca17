/*
 * Signs the player in and out and keeps the adopted user along with isInit, the sign that this
 * user is ready. Successful sign-ins end in Adopt, whether from an existing session, a guest
 * sign-in or the games service. The games path runs as a coroutine: it waits for a token, then
 * links it to a guest or signs in with it. A link stays pending until ConfirmLink or AbandonLink
 * settles it.
 */
#include "online/auth/BackendAuthManager.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/core/Weak.h"
#include "platform/device/GamesIdToken.h"
#include "platform/device/GamesService.h"

namespace brisora {

using platform::cloud::Task;
using platform::cloud::UserInfo;

BackendAuthManager* BackendAuthManager::Current() { return platform::App::CurrentSingleton<BackendAuthManager>(); }

void BackendAuthManager::InitAuthMgr() { auth = &platform::cloud::Auth::GetInstance(); }

bool BackendAuthManager::CheckLoginState() const { return auth && auth->IsSignedIn(); }

bool BackendAuthManager::CheckIsAnonymous() const { return auth && auth->IsAnonymous(); }

// Sets the user before the flag and writes the "signin" trace line, for example "u42 guest" or
// "u42 games".
void BackendAuthManager::Adopt(const UserInfo& info) {
  user = info;
  isInit = true;
  app().trace().Emit("signin", info.userId + (info.isAnonymous ? " guest" : " games"));
}

void BackendAuthManager::LoginedLogin() {
  // CurrentUser is dereferenced only once a session is known to exist; without one nothing
  // changes.
  if (CheckLoginState()) Adopt(*auth->CurrentUser());
}

void BackendAuthManager::LoginedAnonymous() {
  if (!auth) InitAuthMgr();
  platform::Log::Info("anonymous sign-in started");
  platform::Weak<BackendAuthManager> self(this);
  auth->SignInAnonymouslyAsync().ContinueWith(self, [self](const Task<UserInfo>& t) {
    // The manager may be gone by the time the task ends.
    if (!self) return;
    // Cancelled and failed tasks leave first, because only a successful one has a result to read.
    // Neither touches `user` or isInit.
    if (t.IsCancelled()) {
      platform::Log::Error("anonymous sign-in cancelled");
      return;
    }
    if (t.IsFaulted()) {
      platform::Log::Error("anonymous sign-in failed: " + t.Error().message);
      return;
    }
    platform::Log::Info("anonymous sign-in succeeded: " + t.Result().userId);
    self->Adopt(t.Result());
  });
}

void BackendAuthManager::GoogleLogined(ResultCallback callback) {
  // Lowered at once, before the coroutine runs, so nobody waiting on the flag takes the earlier
  // user for the new one.
  isInit = false;
  StartCoroutine(TryBackendLogin(std::move(callback)));
}

platform::Routine BackendAuthManager::TryBackendLogin(ResultCallback callback) {
  co_await platform::NextFrame{};
  using platform::device::GamesService;
  GamesService* games = GamesService::Find(app());
  while (games && games->idToken().empty()) {
    co_await platform::NextFrame{};
    // Looked up again after each frame, since the service may have gone during the wait; the old
    // pointer must not be reused. If it has gone, the loop ends and the sign-in fails below.
    games = GamesService::Find(app());
  }
  if (!games) {
    FailSignIn(callback, GamesService::kNoneInstalled);
    co_return;
  }
  if (!auth) InitAuthMgr();
  const std::string credential = platform::device::GamesIdToken::Credential(games->idToken());
  // Signed in over the current user, not after signing it out: over a guest the sign-in is a link
  // that keeps the guest's session until the record has moved.
  const bool link = auth->IsAnonymous();
  auto task = link ? auth->LinkWithGamesTokenAsync(credential) : auth->SignInWithGamesTokenAsync(credential);
  co_await platform::WaitUntil([&task] { return task.IsCompleted(); });
  if (!task.IsCompletedSuccessfully()) {
    FailSignIn(callback, task.Error().message);
    co_return;
  }
  // While a link is pending, CurrentUser is still the guest, so the new identity comes from
  // PendingLink. Without a pending link the current user is the one just signed in.
  Adopt(link && auth->PendingLink() ? *auth->PendingLink() : *auth->CurrentUser());
  if (callback) callback(CallbackResult::SUCCESS);
}

void BackendAuthManager::FailSignIn(const ResultCallback& callback, const std::string& why) {
  platform::Log::Error("games-service sign-in failed: " + why);
  // Ready again only if the adopted user is still the one signed in. A guest "u1" whose link
  // failed is still current, so the flag returns to true; with nobody adopted before, it stays
  // false. The order of the tests guards both dereferences.
  isInit = user && CheckLoginState() && auth->CurrentUser()->userId == user->userId;
  if (callback) callback(CallbackResult::FAIL);
}

void BackendAuthManager::ConfirmLink() {
  if (auth && auth->ConfirmLink()) platform::Log::Info("account link confirmed: " + UserId());
}

// Back to the guest without a new "signin" line: for the trace the player never left it.
void BackendAuthManager::AbandonLink() {
  if (!LinkPending()) return;
  auth->AbandonLink();
  // Read after the link is dropped, so that it gives the guest.
  user = auth->CurrentUser();
  isInit = user.has_value();
  platform::Log::Warning("account link abandoned; signed in as " + UserId() + " again");
}

void BackendAuthManager::TryGoogleLogout() {
  auto* games = platform::device::GamesService::Find(app());
  // Without a games session this stops before the backend sign-out, so a guest stays signed in.
  if (!games || !games->authenticated()) return;
  games->SignOut();
  if (auth) auth->SignOut();
}

void BackendAuthManager::AppleLogined(ResultCallback callback) {
  isInit = false;
  if (auth) auth->SignOut();
  platform::Log::Error("Game Center sign-in is not available");
  if (callback) callback(CallbackResult::FAIL);
}

void BackendAuthManager::BackendSignOut() {
  if (auth) auth->SignOut();
  isInit = false;
}

}  // namespace brisora
