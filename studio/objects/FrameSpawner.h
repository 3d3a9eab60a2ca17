#pragma once
// Places frame `index`, asks the gallery for its photo and leaves the selection to the photo's
// arrival.

#include "studio/objects/StudioObjectSpawner.h"

namespace brisora {

class FrameSpawner : public platform::Behaviour<FrameSpawner, StudioObjectSpawner> {
 public:
  FrameSpawner() = default;
  FrameSpawner(const FrameSpawner&) = delete;
  // Init of every frame of the pool.
  void Init();

 protected:
  bool SetUp(StudioObject& obj, int index) override;
  void AfterStagger(StudioObject& obj, int index) override;
  bool SelectsAtOnce() const override { return false; }
};

}  // namespace brisora
