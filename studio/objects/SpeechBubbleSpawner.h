#pragma once
// Places catalogue bubble `index` with an empty text and selects it.

#include "studio/objects/StudioObjectSpawner.h"

namespace brisora {

class SpeechBubbleSpawner : public platform::Behaviour<SpeechBubbleSpawner, StudioObjectSpawner> {
 public:
  SpeechBubbleSpawner() = default;
  SpeechBubbleSpawner(const SpeechBubbleSpawner&) = delete;
 protected:
  bool SetUp(StudioObject& obj, int index) override;
};

}  // namespace brisora
