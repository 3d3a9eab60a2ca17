#pragma once
// Picks the render quality by the device's memory and reclaims unused memory every 300 frames.
// Levels: 0 unset, 1 the world's (and small devices'), 2 the default on devices above 2048 MB.

#include "platform/core/Behaviour.h"

namespace brisora {

class QualitySetter : public platform::Behaviour<QualitySetter> {
 public:
  static constexpr int kLargeMemoryMB = 2048;
  static constexpr int kReclaimEveryFrames = 300;

  static int defaultQuality();
  // The level now applied.
  static int currentQuality();
  static void SetWorldQuality();
  static void SetDefaultQuality();
  static int QualityForMemory(int systemMemoryMB) { return systemMemoryMB > kLargeMemoryMB ? 2 : 1; }

  void Awake() override;
  void Update() override;

 private:
  static void Apply(int level);
};

}  // namespace brisora
