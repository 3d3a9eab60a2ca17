#pragma once
// The 20 save slots, stored as JSON under the setting "StudioSlotData" after every change. Each
// slot's JSON is made once, when the slot changes, and the stored text is handed over as those
// pieces, so storing one slot neither re-encodes nor copies the other nineteen. Reading the
// stored slots at studio start runs on a worker thread.

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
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
  // Starts reading the stored slots; no text, or one that does not read, leaves them empty.
  void Load();
  // True once the slots of the last Load are in (they are taken over on the calling thread).
  bool IsLoaded();

  // Changes with every change of slot `index` (a view decodes its preview again only then).
  uint32_t SlotVersion(int index) const { return versions_[static_cast<size_t>(index)]; }

  std::string ToJson() const;
  bool FromJson(std::string_view text);

 private:
  using Text = std::shared_ptr<const std::string>;
  struct Read {
    std::array<StudioSlotData, STUDIO_SLOT_MAX_COUNT> slots;
    std::array<Text, STUDIO_SLOT_MAX_COUNT> texts;
    bool ok = true;
  };
  static Read Parse(std::string_view text);
  static std::optional<std::vector<std::string_view>> SplitSlots(std::string_view text);
  static Text SlotText(const StudioSlotData& slot);
  void Take(Read read);
  Text TextOf(int index);

  std::array<Text, STUDIO_SLOT_MAX_COUNT> texts_;  // null: not made yet
  std::array<uint32_t, STUDIO_SLOT_MAX_COUNT> versions_{};
  std::future<Read> loading_;
};

}  // namespace brisora
