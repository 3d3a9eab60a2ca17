#pragma once
// What a tutorial step panel points at. A step with targets (object names, the first active one
// found wins) lays its tap area ("tutorialTapTarget", with the hand) over the target and blocks
// the rest of the screen; a tap there runs `onTap`. While no target can be found the step blocks
// nothing and, after `skipAfter` seconds, shows its skip button. A step without targets blocks the
// screen when `blocking` (its own buttons lead on).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class UI_TutorialStep : public platform::Behaviour<UI_TutorialStep> {
 public:
  static constexpr float kSearchSeconds = 0.25f;

  std::vector<std::string> targetNames;
  bool blocking = true;
  float skipAfter = 3;
  std::vector<std::function<void()>> onTap;
  platform::Weak<platform::GameObject> blocker, tapTarget, skipButton;
  // The speech bubble keeps clear of the target: at `bubbleLowY` for a target in the upper half of
  // the screen, else at `bubbleHighY` (local heights in the panel) less the app banner's height.
  platform::Weak<platform::GameObject> bubble;
  float bubbleHighY = 0, bubbleLowY = 0;

  platform::GameObject* target() const { return target_.get(); }
  // Runs onTap (the tap area's button).
  void Tap();
  // The button of the target pressed as the player would have pressed it.
  void ForwardTap() const;

  // The first active object of `names` ("a" or "a/b": b under the active a), in their order; null
  // when none is.
  static platform::GameObject* FindFirstActive(const std::vector<std::string>& names);

  void OnEnable() override;
  void Update() override;

 private:
  void Show(bool found);
  void PlaceBubble(bool low);

  platform::Weak<platform::GameObject> target_;
  float missing_ = 0, sinceSearch_ = 0;
};

}  // namespace brisora
