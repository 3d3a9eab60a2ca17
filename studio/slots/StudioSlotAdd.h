#pragma once
// The slot capture of a chosen slot: the slot list is hidden while the studio stores the picture
// with a preview of the screen, and shown again when the capture ends.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioSlotAdd : public platform::Behaviour<StudioSlotAdd> {
 public:
  StudioSlotAdd() = default;
  StudioSlotAdd(const StudioSlotAdd&) = delete;

  // Starts the capture of slot `index` and calls `done` when it ends; false while one runs.
  using Capture = std::function<bool(int index, std::function<void()> done)>;

  platform::Weak<platform::GameObject> slotCanvas;  // scene
  Capture capture;                                   // scene
  int saveSlot = 0;

  // False when a capture already runs (the press does nothing).
  bool SetSlot(int index);
};

}  // namespace brisora
