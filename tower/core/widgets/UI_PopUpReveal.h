#pragma once
// A dialog's timed reveal: its parts grow one after the other from nothing to full size (0.3 s,
// OutBack), each followed by its pause, along their width, their height or uniformly. Optionally a
// picture then wobbles for ever (a punch turn about z every `wobblePause` seconds). Deactivation
// stops it and hides the parts again, so every opening plays it from the start.

#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class UI_PopUpReveal : public platform::Behaviour<UI_PopUpReveal> {
 public:
  enum class Axis { Uniform, Width, Height };
  struct Step {
    platform::Weak<platform::GameObject> target;
    float pauseAfter = 0.1f;
    Axis axis = Axis::Uniform;
    float size = 1;
    platform::anim::Ease ease = platform::anim::Ease::OutBack;
  };
  static constexpr float kGrowSeconds = 0.3f;

  float firstPause = 0.1f;
  std::vector<Step> steps;
  platform::Weak<platform::GameObject> wobbleTarget;
  float wobbleAngle = 15, wobblePunch = -15, wobblePause = 2;

  void Add(platform::GameObject* target, float pauseAfter, Axis axis = Axis::Uniform, float size = 1,
           platform::anim::Ease ease = platform::anim::Ease::OutBack) {
    steps.push_back({target, pauseAfter, axis, size, ease});
  }
  void Play();
  // True from Play until the last part has grown.
  bool IsPlaying() const { return playing_; }
  void OnDisable() override { Hide(); }

 private:
  void Hide();
  platform::Routine Reveal();
  platform::Routine Wobble();
  bool playing_ = false;
};

}  // namespace brisora
