/*
 * Paces the game from Tick, which counts down one wait for colours and one for rows. StartRoutine
 * must run first: it subscribes to the overflow event that stops the pushes.
 */
#include "minigames/threesort/ArrangeBoxSpawnRoutine.h"

#include <cmath>

#include "minigames/threesort/ArrangeBoxContainer.h"
#include "minigames/threesort/ArrangeBoxScore.h"

namespace brisora {

ArrangeBoxSpawnRoutine::ArrangeBoxSpawnRoutine(ArrangeBoxContainer& board, ArrangeBoxScore& score)
    : board_(board), score_(score) {}

void ArrangeBoxSpawnRoutine::StartRoutine() {
  onOver_ = board_.OverContainerEvent.Subscribe([this] { StopAddRoutine(); });
  spawnWave = 0;
  board_.AddHorizontalLine();
  board_.AddHorizontalLine();
  running_ = true;
  colorStep_ = 0;
  colorWait_ = addColorTime.empty() ? 0 : static_cast<float>(addColorTime[0]);
  rowWait_ = 0;
  PushRow();
}

void ArrangeBoxSpawnRoutine::PushRow() {
  board_.AddHorizontalLine();
  OnAddEvent.Invoke();
  ++spawnWave;
  // The first speed-up comes at row 70 (2.5 to 2.42 s), the next at row 96, since 15^1.2 + 70 is
  // about 95.8.
  if (static_cast<float>(spawnWave) >= std::pow(static_cast<float>(minCoolTimeCount), 1.2f) + 70.0f) {
    minCoolTimeCount += 15;
    coolTime -= 0.08f;
    if (coolTime <= kMinCoolTime) coolTime = kMinCoolTime;
  }
  // Adding keeps the overshoot: a wait of -0.1 becomes 2.4, not 2.5.
  rowWait_ += coolTime;
}

void ArrangeBoxSpawnRoutine::Tick(float dt) {
  if (!running_) return;
  if (colorStep_ < addColorTime.size()) {
    colorWait_ -= dt;
    while (colorWait_ <= 0 && colorStep_ < addColorTime.size()) {
      board_.AddColorCount();
      if (++colorStep_ < addColorTime.size()) colorWait_ += static_cast<float>(addColorTime[colorStep_]);
    }
  }
  rowWait_ -= dt;
  while (running_ && rowWait_ <= 0) PushRow();
}

void ArrangeBoxSpawnRoutine::AddLine() {
  // Refusing on a full line means a manual row cannot raise the overflow event.
  if (board_.HasMaxLine()) return;
  board_.AddHorizontalLine();
  ++spawnWave;
  score_.AddScroe(score_.ManualRowPoints());
  OnAddEvent.Invoke();
}

}  // namespace brisora
