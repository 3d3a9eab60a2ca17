#pragma once
// A timed reveal of a screen's pieces, in game time. Each step grows its piece from nothing to full
// size (both axes, across or upwards) or slides it from its start to its mark, then waits before
// the next step starts. Collapse puts every piece at its start at once (tweens stopped).

#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class RevealSequence {
 public:
  enum class Kind { Scale, ScaleX, ScaleY, Move };
  struct Step {
    platform::Weak<platform::GameObject> piece;
    Kind kind = Kind::Scale;
    float seconds = 0.3f;
    float waitAfter = 0;
    platform::Vector2 from{}, mark{};  // Move: anchored positions at the start and the end
    platform::anim::Ease ease = platform::anim::Ease::OutBack;
  };

  std::vector<Step> steps;

  void Add(platform::GameObject* piece, Kind kind, float seconds, float waitAfter) {
    steps.push_back({platform::Weak<platform::GameObject>(piece), kind, seconds, waitAfter});
  }
  // A slide from `offset` away from where the piece stands now to where it stands.
  void AddSlide(platform::GameObject* piece, platform::Vector2 offset, float seconds, float waitAfter);

  void Collapse() const;
  // Runs the steps; the sequence outlives the routine (its owner runs it).
  platform::Routine Play() const;
  static void Start(const Step& step);
  static void Reset(const Step& step);
};

}  // namespace brisora
