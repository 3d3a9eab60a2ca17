#pragma once
// A board's running sequence in game time: steps that act, and waits between them. An acting step
// may add more steps (they run after those already queued). Tick runs every step that is due.

#include <deque>
#include <functional>

namespace brisora {

class BoardRoutine {
 public:
  void Wait(float seconds) { steps_.push_back({seconds, {}}); }
  void Then(std::function<void()> act) { steps_.push_back({0, std::move(act)}); }
  // Puts steps at the front, ahead of what is queued (a nested sequence).
  void ThenFirst(std::function<void()> act) { steps_.push_front({0, std::move(act)}); }
  void WaitFirst(float seconds) { steps_.push_front({seconds, {}}); }
  void Tick(float dt);
  bool Running() const { return !steps_.empty(); }
  void Clear() { steps_.clear(); }

 private:
  struct Step {
    float wait;
    std::function<void()> act;
  };
  std::deque<Step> steps_;
};

}  // namespace brisora
