/*
 * Turns the sound list's JSON rows into entries and finds them by name; rows without a name are
 * dropped, and a failed read returns its error instead of a list.
 */
#include "platform/audio/SoundList.h"

#include "platform/data/JsonArrayData.h"

namespace platform::audio {

BRISORA_RECORD(SoundEntry, name, file, volume, loop, length)

data::Result<SoundList> SoundList::Parse(std::string_view json) {
  auto rows = data::JsonArrayData<SoundEntry>::Read(json);
  if (!rows) return data::Error{rows.error()};
  std::vector<SoundEntry> entries;
  for (auto& e : rows.value())
    if (!e.name.empty()) entries.push_back(std::move(e));
  return SoundList(std::move(entries));
}

const SoundEntry* SoundList::Find(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace platform::audio
