/*
 * Answers permission requests from scripted tables. Request looks up the state, lets Ask settle it
 * when the player still has to be asked, and delivers the result later through the delayed calls.
 */
#include "platform/device/SimPermissions.h"

#include "platform/device/ServiceOf.h"

namespace platform::device {

SimPermissions& SimPermissions::Of(App& app) { return SimOf<SimPermissions, Permissions>(app); }

PermissionState SimPermissions::State(std::string_view name) const {
  auto it = states_.find(name);
  return it == states_.end() ? default_ : it->second;
}

void SimPermissions::Request(std::string_view name, std::function<void(bool granted)> done) {
  const std::string key(name);
  bool granted = false;
  switch (State(key)) {
    case PermissionState::Granted:
      granted = true;
      break;
    case PermissionState::Denied:
      granted = false;
      break;
    case PermissionState::ShouldAsk:
      // Ask stores its outcome at once, so a second Request made before the first answer arrives
      // finds a settled state and does not ask again.
      granted = Ask(key);
      break;
  }
  if (!done) return;
  // Holds the result by value: a Set during the delay does not alter the answer.
  auto answer = [done = std::move(done), granted] { done(granted); };
  if (answerDelay_ > 0) calls_.AfterSeconds(answerDelay_, std::move(answer));
  else calls_.NextFrame(std::move(answer));
}

bool SimPermissions::Ask(const std::string& name) {
  ++asked_;
  auto it = answers_.find(name);
  // A name without a scripted answer counts as refused.
  const bool grant = it != answers_.end() && it->second;
  states_[name] = grant ? PermissionState::Granted : PermissionState::Denied;
  app_.trace().Emit("permission", name + (grant ? " granted" : " refused"));
  return grant;
}

}  // namespace platform::device
