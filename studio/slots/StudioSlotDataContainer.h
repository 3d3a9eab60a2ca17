#pragma once
// The 20 save slots, stored whole as JSON under the setting "StudioSlotData" after every change.

#include <array>
#include <string>

#include "platform/core/Event.h"
#include "studio/slots/StudioSlotData.h"

namespace brisora {

class StudioSlotDataContainer {
 public:
  static constexpr int STUDIO_SLOT_MAX_COUNT = 20;
  static constexpr const char* kKey = "StudioSlotData";

  std::array<StudioSlotData, STUDIO_SLOT_MAX_COUNT> studioSlotDatas;
  platform::Event<> OnSlotChangedEvent;

  void SetSlotData(StudioSlotData studioSlotData, int index);
  void RemoveSlot(int index);
  void Save();
  // Replaces the slots with the stored ones; no text, or one that does not read, leaves them empty.
  void Load();

  std::string ToJson() const;
  bool FromJson(std::string_view text);
};

}  // namespace brisora
