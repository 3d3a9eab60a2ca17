#pragma once
// Places catalogue sticker `index`, or a gallery picture for 0, and selects it.

#include "studio/objects/StudioObjectSpawner.h"

namespace brisora {

class StickerSpawner : public platform::Behaviour<StickerSpawner, StudioObjectSpawner> {
 public:
  StickerSpawner() = default;
  StickerSpawner(const StickerSpawner&) = delete;
 protected:
  bool SetUp(StudioObject& obj, int index) override;
};

}  // namespace brisora
