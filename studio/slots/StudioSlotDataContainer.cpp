#include "studio/slots/StudioSlotDataContainer.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

namespace {

// The stored form: one object with the member "studioSlotDatas".
struct Stored {
  std::vector<StudioSlotData> studioSlotDatas;
};
BRISORA_RECORD(Stored, studioSlotDatas)

bool InRange(int index) { return index >= 0 && index < StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT; }

}  // namespace

void StudioSlotDataContainer::SetSlotData(StudioSlotData studioSlotData, int index) {
  if (!InRange(index)) return;
  studioSlotDatas[static_cast<size_t>(index)] = std::move(studioSlotData);
  Save();
  OnSlotChangedEvent.Invoke();
}

void StudioSlotDataContainer::RemoveSlot(int index) {
  if (!InRange(index)) return;
  studioSlotDatas[static_cast<size_t>(index)] = {};
  Save();
  OnSlotChangedEvent.Invoke();
}

std::string StudioSlotDataContainer::ToJson() const {
  Stored stored;
  stored.studioSlotDatas.assign(studioSlotDatas.begin(), studioSlotDatas.end());
  return platform::data::JsonWrite(stored);
}

bool StudioSlotDataContainer::FromJson(std::string_view text) {
  auto parsed = platform::data::JsonParseObject(text);
  if (!parsed.ok()) return false;
  const Stored stored = platform::data::FromJson<Stored>(parsed.value());
  studioSlotDatas = {};
  const std::vector<StudioSlotData>& slots = stored.studioSlotDatas;
  for (size_t i = 0; i < slots.size() && i < studioSlotDatas.size(); ++i) studioSlotDatas[i] = slots[i];
  return true;
}

void StudioSlotDataContainer::Save() { LocalDataLoader::Instance().SaveLocalData(kKey, ToJson()); }

void StudioSlotDataContainer::Load() {
  const std::string text = LocalDataLoader::Instance().GetLocalStringData(kKey);
  if (!text.empty() && !FromJson(text)) platform::Log::Warning("studio slots unreadable; all slots empty");
}

}  // namespace brisora
