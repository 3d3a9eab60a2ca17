#pragma once
// Base of the player-run quiz activities on every avatar copy. The asker is the avatar's owner;
// remote calls go through the avatar's view under the kind's component name, and FromAsker /
// FromUser tell calls of the asker's own client, or of a claimed player, from forged ones (by the
// room's sender stamp). The timer runs on the room's shared clock: it sets the board's bar each
// second and calls OnTimerOver once the answer window is over, on every client.

#include <string>

#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/rooms/RemoteCall.h"
#include "world/activities/core/CharFunction.h"

namespace platform::rooms {
class NetworkView;
class Player;
}  // namespace platform::rooms

namespace brisora {

class QuizBoard;

class QuizCharFunction : public CharFunction {
 public:
  static constexpr float kTickSeconds = 1;

  platform::Weak<QuizBoard> board;

  // World units from the avatar's feet to the top of its board (the balloon stands above it).
  float GetPanelHeight() override;
  // The user id of the avatar's owner ("" before the avatar is known).
  std::string AskerId() const;

 protected:
  QuizCharFunction() { isQuizFunction = true; }

  bool IsAsker() const;
  bool FromAsker(const platform::rooms::RemoteCall& call) const;
  static bool FromUser(const platform::rooms::RemoteCall& call, const std::string& userId);
  bool AskerBlocked() const;
  platform::rooms::NetworkView* View() const;
  static platform::rooms::Player* PlayerOf(const std::string& userId);
  static std::string LocalUserId();
  double NetworkTime() const;
  double Remaining(double startTime, float window) const;

  void StartTimer(double startTime, float window);
  void StopTimer();
  virtual void OnTimerOver() {}
  // "Congratulate" over the player's avatar when it is in the room.
  void Congratulate(const std::string& userId) const;

 private:
  platform::Routine Timer(double startTime, float window);
  platform::RoutineHandle timer_;
};

}  // namespace brisora
