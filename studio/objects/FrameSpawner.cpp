/*
 * Splits the placing of a frame in two: SetUp merely checks the object's type, and AfterStagger
 * hands over the index.
 */
#include "studio/objects/FrameSpawner.h"

#include "studio/objects/StudioFrame.h"

namespace brisora {

void FrameSpawner::Init() {
  if (StudioObjectPool* pool = GetStudioObjectPool())
    for (const auto& weak : pool->Pool())
      if (auto* frame = dynamic_cast<StudioFrame*>(weak.get())) frame->Init();
}

bool FrameSpawner::SetUp(StudioObject& obj, int) { return dynamic_cast<StudioFrame*>(&obj) != nullptr; }

void FrameSpawner::AfterStagger(StudioObject& obj, int index) {
  if (auto* frame = dynamic_cast<StudioFrame*>(&obj)) frame->SetIndex(index);
}

}  // namespace brisora
