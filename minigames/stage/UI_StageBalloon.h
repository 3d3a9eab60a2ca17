#pragma once
// The stage balloon: pops at every cleared stage (grows to 1.2, shakes, bursts, and the caller
// goes on), then comes back in another colour than the one it had.

#include <cstdint>
#include <functional>
#include <random>

#include "minigames/blocks/BoardRoutine.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

enum class BalloonType { Red = 0, Blue = 1, Yellow = 2, Green = 3, Purple = 4 };

class UI_StageBalloon {
 public:
  explicit UI_StageBalloon(uint64_t seed) : random_(seed) {}

  // A colour other than the current one, drawn uniformly.
  void Init();
  void PopStageBalloon(std::function<void()> callback);
  void Tick(float dt);

  BalloonType balloonType = BalloonType::Blue;
  float Scale() const { return scale_; }
  bool Popping() const { return routine_.Running(); }

 private:
  void ScaleTo(float target, float seconds);

  std::mt19937_64 random_;
  BoardRoutine routine_;
  float scale_ = 1, scaleFrom_ = 1, scaleTo_ = 1, scaleAge_ = 0, scaleSeconds_ = 0;
};

}  // namespace brisora
