#pragma once
// Sign-in of one App (a per-App service), like the engine's auth client: anonymous (guest) sign-in,
// sign-in with a games-service id token ("gs:<games account id>:<signed nonce>", refused unless
// the games service signed it; one games account is always the same user, never the guest's),
// sign-out. The signed-in user is kept in <dataDir>/cloud/session.json and restored when the App
// next creates its Auth (CurrentUser() is set at once; a remote backend checks it afterwards, off
// the App's loop: an answer that the session is unknown signs out, no answer keeps it). A damaged
// file still restores the user when its id and secret read, and with the embedded backend also
// when only the id reads and the backend holds a session of that user (who then gets a new
// secret); a file that
// cannot restore one is never deleted but kept aside (session.json.corrupt-<time>, or .invalid-
// when the backend no longer knows the session), and the log names its user id. Completions arrive
// on the App's loop. Tokens and session secrets are never logged.
//
// A games-service sign-in made while signed in as a guest, or right after signing the guest out,
// links the two: the games account may then remove the guest's user record. LinkWithGamesTokenAsync
// signs the games account in for the backend only: the guest stays the current and kept user until
// ConfirmLink; AbandonLink (or a restart before the confirm) returns the connection to the guest.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/Operation.h"
#include "platform/cloud/Task.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
class App;
}

namespace platform::cloud {

struct UserInfo {
  std::string userId;
  bool isAnonymous = true;
};

class Auth : public platform::Service {
 public:
  // The current App's (made on first use; needs Cloud::Attach first to restore a user).
  static Auth& GetInstance();
  explicit Auth(App& app);
  ~Auth() override { *self_ = nullptr; }

  const std::optional<UserInfo>& CurrentUser() const { return user_; }
  bool IsSignedIn() const { return user_.has_value(); }
  bool IsAnonymous() const { return user_ && user_->isAnonymous; }

  Task<UserInfo> SignInAnonymouslyAsync();
  Task<UserInfo> SignInWithGamesTokenAsync(std::string_view idToken);
  void SignOut();

  // The account link of a signed-in guest; the answer is the games account, then pending.
  Task<UserInfo> LinkWithGamesTokenAsync(std::string_view idToken);
  const std::optional<UserInfo>& PendingLink() const { return pending_; }
  // The pending account becomes the current and kept user; false when none is pending.
  bool ConfirmLink();
  // Drops the pending account and signs the connection in as the guest again.
  void AbandonLink();

 private:
  struct Session {
    std::string uid, secret;
    bool anonymous = true;
  };
  // `link`: the answer is kept pending instead of adopted.
  Task<UserInfo> SignIn(OpKind kind, std::string token, bool link = false);
  void Adopt(const Session& s);
  void Bind(const std::string& uid, const std::string& secret);
  void Restore();
  void RestoreThenCheck(const std::string& uid, const std::string& secret, bool anonymous, bool damaged);
  void OnSessionChecked(const std::string& uid, bool damaged, const Outcome& o);
  void Refuse(const std::string& uid, bool damaged);
  void Resume(const std::string& uid, bool anonymous);
  void Recover(const std::string& uid, const std::string& secret, bool anonymous);
  void Remember(const std::string& uid, const std::string& secret, bool anonymous);
  void Forget();
  // Moves the session file aside; the text to append to the log line.
  std::string SetAside(bool damaged);

  App& app_;
  std::optional<UserInfo> user_;
  std::string secret_;                 // of user_, to return to it after an abandoned link
  std::optional<UserInfo> pending_;    // a linked account not confirmed yet
  std::string pendingSecret_;
  uint64_t generation_ = 0;  // sign-ins and sign-outs; a stale answer does not adopt its user
  std::shared_ptr<Auth*> self_ = std::make_shared<Auth*>(this);  // answers check it is alive
};

}  // namespace platform::cloud
