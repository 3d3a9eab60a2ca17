#pragma once
// The pace of a colour-sorting game: it opens with three rows, then pushes a row every coolTime
// seconds (2.5 at first, 0.08 less at each speed-up, never below 1.5), adds a colour on the colour
// schedule, and stops when a push finds a full line. A manual row scores.

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Subscription.h"

namespace brisora {

class ArrangeBoxContainer;
class ArrangeBoxScore;

class ArrangeBoxSpawnRoutine {
 public:
  static constexpr float kStartCoolTime = 2.5f;
  static constexpr float kMinCoolTime = 1.5f;

  ArrangeBoxSpawnRoutine(ArrangeBoxContainer& board, ArrangeBoxScore& score);

  std::vector<int> addColorTime;  // scene: seconds before each added colour, each from the previous
  platform::Event<> OnAddEvent;

  int SpawnWave() const { return spawnWave; }
  const int* SpawnWavePointer() const { return &spawnWave; }
  float CoolTime() const { return coolTime; }
  bool Running() const { return running_; }

  void StartRoutine();
  void AddLine();
  void StopAddRoutine() { running_ = false; }
  void Tick(float dt);

 private:
  void PushRow();

  ArrangeBoxContainer& board_;
  ArrangeBoxScore& score_;
  int spawnWave = 0;
  float coolTime = kStartCoolTime;
  int minCoolTimeCount = 0;
  bool running_ = false;
  float rowWait_ = 0;
  size_t colorStep_ = 0;
  float colorWait_ = 0;
  platform::Subscription onOver_;
};

}  // namespace brisora
