#pragma once
// The phone's games-service account: signed in or not, authentication, and the id token that the
// hosted sign-in turns into a credential. The token becomes available some frames after a
// successful authentication; until then idToken() is empty.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/App.h"

namespace platform::device {

class GamesService : public Service {
 public:
  static GamesService& Instance();
  static GamesService& Of(App& app);

  virtual bool authenticated() const = 0;
  // `done` hears success or failure in a later frame.
  virtual void Authenticate(std::function<void(bool ok)> done) = 0;
  virtual std::string idToken() const = 0;
  // The account's stable id; "" while not authenticated.
  virtual std::string playerId() const = 0;
  virtual void SignOut() = 0;

  // The account id a token was issued for, so the embedded sign-in can map a token to a stable
  // user; nullopt for text that is not such a token.
  static std::optional<std::string> PlayerOfToken(std::string_view token);
  static std::string MakeToken(std::string_view playerId, std::string_view nonce);
};

}  // namespace platform::device
