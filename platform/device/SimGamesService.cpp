/*
 * Plays a games sign-in without a real account. Authenticate reports the scripted outcome a frame
 * later through Finish, which marks the player signed in and schedules IssueToken; SetSignedIn
 * skips both waits. Finish and SetSignedIn share a generation counter, so a delayed token lands
 * only if the sign-in state was not set again meanwhile.
 */
#include "platform/device/SimGamesService.h"

#include "platform/data/Guid.h"
#include "platform/device/Device.h"
#include "platform/device/GamesIdToken.h"
#include "platform/device/GamesSigningKey.h"
#include "platform/device/GamesTokenSignature.h"
#include "platform/device/ServiceOf.h"

namespace platform::device {

SimGamesService& SimGamesService::Install(App& app) {
  auto made = std::make_unique<SimGamesService>(app);
  SimGamesService& sim = *made;
  GamesService::Install(app, std::move(made));
  return sim;
}

SimGamesService& SimGamesService::Of(App& app) { return SimOf<SimGamesService, GamesService>(app); }

std::string SimGamesService::player() const {
  if (!playerId_.empty()) return playerId_;
  return "g" + Device::Of(app_).uniqueId().substr(0, 20);
}

void SimGamesService::Authenticate(std::function<void(bool ok)> done) {
  // Read now, so a SetNextOutcome before the next frame does not change this attempt.
  const bool ok = nextOk_;
  calls_.NextFrame([this, ok, done = std::move(done)] {
    Finish(ok);
    if (done) done(ok);
  });
}

void SimGamesService::Finish(bool ok) {
  app_.trace().Emit("gamesservice", ok ? "signin ok" : "signin fail");
  // A success while already signed in keeps the current token, and a failure does not sign the
  // player out.
  if (!ok || authenticated_) return;
  authenticated_ = true;
  const int generation = ++generation_;
  calls_.AfterFrames(tokenDelayFrames_, [this, generation] {
    // Scheduled as generation 1, for example, a SignOut makes it 2 and this call then issues
    // nothing.
    if (generation == generation_) IssueToken();
  });
}

void SimGamesService::IssueToken() {
  std::string nonce = data::Guid::NewGuidText();
  std::erase(nonce, '-');
  const std::string key = GamesSigningKey::Of(app_);
  token_ = GamesIdToken::Make(player(), GamesTokenSignature::SignNonce(key, player(), nonce));
}

void SimGamesService::SetSignedIn(bool signedIn) {
  ++generation_;
  authenticated_ = signedIn;
  token_.clear();
  if (signedIn) IssueToken();
}

void SimGamesService::SignOut() {
  if (authenticated_) app_.trace().Emit("gamesservice", "signout");
  SetSignedIn(false);
}

}  // namespace platform::device
