/*
 * Connects the slot container to the pool of previews: a change event rebuilds them, and a select
 * event closes the other info pages. The container must be set before Start, which otherwise
 * subscribes to no changes and fills nothing.
 */
#include "studio/slots/StudioSlotPreviewList.h"

namespace brisora {

void StudioSlotPreviewList::Start() {
  if (slots) subscriptions_ += slots->OnSlotChangedEvent.Subscribe(platform::Owner(this), [this] { Rebuild(); });
  for (auto& weak : studioSlotPreviewPool)
    if (StudioSlotPreview* preview = weak.get())
      subscriptions_ += preview->OnSlotSelectEvent.Subscribe(platform::Owner(this), [this](int i) { OnSelect(i); });
  Rebuild();
}

void StudioSlotPreviewList::Rebuild() {
  if (!slots) return;
  // The position in the pool is the slot index, and the shorter of the two lists sets the limit.
  // All previews are visited, but those with an unchanged slot version keep their picture.
  for (size_t i = 0; i < studioSlotPreviewPool.size() && i < slots->studioSlotDatas.size(); ++i)
    if (StudioSlotPreview* preview = studioSlotPreviewPool[i].get())
      preview->SetPreviewData(static_cast<int>(i), slots->studioSlotDatas[i], studioSlotAdd.get());
}

void StudioSlotPreviewList::OnSelect(int index) {
  // The preview that raised the event is spared by its index, so its page stays open.
  for (auto& weak : studioSlotPreviewPool)
    if (StudioSlotPreview* preview = weak.get(); preview && preview->Index() != index) preview->CloseInfo();
}

void StudioSlotPreviewList::AllClose() {
  for (auto& weak : studioSlotPreviewPool)
    if (StudioSlotPreview* preview = weak.get()) preview->CloseInfo();
}

}  // namespace brisora
