#pragma once
// Simulated permissions: a table of states (unlisted names have the default state, Granted unless
// set) and the answer the player gives when asked (refuse unless set). Asking is recorded in the
// trace: "permission <name> granted" or "permission <name> refused".

#include <map>
#include <string>

#include "platform/device/DelayedCalls.h"
#include "platform/device/Permissions.h"

namespace platform::device {

class SimPermissions : public Permissions {
 public:
  explicit SimPermissions(App& app) : app_(app), calls_(app) {}
  static SimPermissions& Of(App& app);

  PermissionState State(std::string_view name) const override;
  void Request(std::string_view name, std::function<void(bool granted)> done) override;

  // Scripting.
  void Set(std::string_view name, PermissionState state) { states_[std::string(name)] = state; }
  void SetDefault(PermissionState state) { default_ = state; }
  void SetAnswer(std::string_view name, bool grant) { answers_[std::string(name)] = grant; }
  // The answer of a request arrives this many seconds (game time) later; 0: the next frame.
  void SetAnswerDelay(double seconds) { answerDelay_ = seconds; }
  int timesAsked() const { return asked_; }

 private:
  bool Ask(const std::string& name);

  App& app_;
  DelayedCalls calls_;
  std::map<std::string, PermissionState, std::less<>> states_;
  std::map<std::string, bool, std::less<>> answers_;
  PermissionState default_ = PermissionState::Granted;
  int asked_ = 0;
  double answerDelay_ = 0;
};

}  // namespace platform::device
