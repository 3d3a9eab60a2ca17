#pragma once
// The slot list: one preview per slot, shown again after every change of a slot; opening one
// preview's info page closes the others.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "studio/slots/StudioSlotPreview.h"

namespace brisora {

class StudioSlotPreviewList : public platform::Behaviour<StudioSlotPreviewList> {
 public:
  StudioSlotPreviewList() = default;
  StudioSlotPreviewList(const StudioSlotPreviewList&) = delete;

  std::vector<platform::Weak<StudioSlotPreview>> studioSlotPreviewPool;  // scene, one per slot
  platform::Weak<StudioSlotAdd> studioSlotAdd;                           // scene
  StudioSlotDataContainer* slots = nullptr;                              // scene

  void Start() override;
  void AllClose();
  void Rebuild();

 private:
  void OnSelect(int index);

  platform::SubscriptionSet subscriptions_;
};

}  // namespace brisora
