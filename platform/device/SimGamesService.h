#pragma once
// Simulated games service. Authentication answers with the scripted outcome (success unless set);
// the token follows `tokenDelayFrames` frames after a success, signed (GamesTokenSignature) with
// the key of the backend the App is attached to then (GamesSigningKey), so that backend accepts it.
// The player id defaults to one made from the device id, so it is stable on this device. Recorded:
// "gamesservice signin ok|fail", "gamesservice signout" (never the token).

#include <string>

#include "platform/device/DelayedCalls.h"
#include "platform/device/GamesService.h"

namespace platform::device {

class SimGamesService : public GamesService {
 public:
  explicit SimGamesService(App& app) : app_(app), calls_(app) {}
  // Installs a new one as the App's games service.
  static SimGamesService& Install(App& app);
  // The App's simulated games service for scripting, installed on first use.
  static SimGamesService& Of(App& app);

  bool authenticated() const override { return authenticated_; }
  void Authenticate(std::function<void(bool ok)> done) override;
  std::string idToken() const override { return token_; }
  std::string playerId() const override { return authenticated_ ? player() : std::string(); }
  void SignOut() override;

  // Scripting.
  void SetNextOutcome(bool ok) { nextOk_ = ok; }
  void SetTokenDelayFrames(int frames) { tokenDelayFrames_ = frames; }
  void SetPlayerId(std::string id) { playerId_ = std::move(id); }
  // Signed in already (as after an earlier run), token at once.
  void SetSignedIn(bool signedIn);

 private:
  std::string player() const;
  void Finish(bool ok);
  void IssueToken();

  App& app_;
  DelayedCalls calls_;
  bool authenticated_ = false;
  bool nextOk_ = true;
  int tokenDelayFrames_ = 3;
  int generation_ = 0;  // a sign-out cancels a token still on its way
  std::string playerId_;
  std::string token_;
};

}  // namespace platform::device
