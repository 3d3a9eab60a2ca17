#pragma once
// The phone's games-service account: signed in or not, authentication, and the id token that the
// hosted sign-in turns into a credential (GamesIdToken). The token becomes available some frames
// after a successful authentication; until then idToken() is empty.
//
// Each App has the service its composition root installs (SimGamesService::Install for the
// simulated one); an App without one has no games sign-in, and its sign-in paths fail aloud.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/App.h"

namespace platform::device {

class GamesService : public Service {
 public:
  static GamesService* Find(App& app) { return app.services().Get<GamesService>(); }
  // Throws std::logic_error when the App has none installed.
  static GamesService& Of(App& app) {
    if (GamesService* installed = Find(app)) return *installed;
    throw std::logic_error(kNoneInstalled);
  }
  static GamesService& Install(App& app, std::unique_ptr<GamesService> service) {
    return app.services().Set<GamesService>(std::move(service));
  }
  static constexpr const char* kNoneInstalled = "no games service installed in this App (SimGamesService::Install)";

  virtual bool authenticated() const = 0;
  // `done` hears success or failure in a later frame.
  virtual void Authenticate(std::function<void(bool ok)> done) = 0;
  virtual std::string idToken() const = 0;
  // The account's stable id; "" while not authenticated.
  virtual std::string playerId() const = 0;
  virtual void SignOut() = 0;
};

}  // namespace platform::device
