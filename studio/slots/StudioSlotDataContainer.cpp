/*
 * Keeps the slots in memory beside their ready-made JSON texts and a version number per slot. A
 * change first takes in any pending load, then replaces the slot, drops its text, raises its
 * version, saves and notifies. Loading parses on worker threads into a separate result, which
 * reaches the members only through Take on the thread that asks for it. The fast path splits the
 * stored text by slot, and a text of another shape goes through the general JSON parser.
 */
#include "studio/slots/StudioSlotDataContainer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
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

// The record's form, with the preview's numbers written directly (the bulk of a slot).
StudioSlotDataContainer::Text StudioSlotDataContainer::SlotText(const StudioSlotData& slot) {
  std::string text = "{\"studioSaveData\":" + platform::data::JsonWrite(slot.studioSaveData) + ",\"previewTextureData\":[";
  // A byte needs at most three digits and a comma, hence four characters each, plus two for the
  // closing brackets.
  text.reserve(text.size() + slot.previewTextureData.size() * 4 + 2);
  char digits[4];
  for (size_t i = 0; i < slot.previewTextureData.size(); ++i) {
    if (i > 0) text += ',';
    // to_chars writes no terminator, so the append relies on the returned end; 255 fills three of
    // the four characters.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, slot.previewTextureData[i]);
    text.append(digits, end);
  }
  text += "]}";
  return std::make_shared<const std::string>(std::move(text));
}

// The texts of the elements of the stored form's array, or nothing when the text is not in the
// form this container writes (then the whole is parsed at once).
std::optional<std::vector<std::string_view>> StudioSlotDataContainer::SplitSlots(std::string_view text) {
  // The match is exact, so even a space within this head sends the text to the general parser.
  constexpr std::string_view head = "{\"studioSlotDatas\":[";
  if (!text.starts_with(head)) return std::nullopt;
  std::vector<std::string_view> slots;
  int depth = 0;
  bool inString = false, escaped = false;
  size_t start = 0;
  for (size_t i = head.size(); i < text.size(); ++i) {
    const char c = text[i];
    // Brackets and quotes inside strings must not count. After a backslash one character is
    // skipped, so an escaped quote does not end the string.
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') {
      // Depth counts the brackets open inside the array. For {"a":[1]} it goes 1, 2, 1, 0, and the
      // element is cut from the first bracket to the last.
      if (depth++ == 0) start = i;
    } else if (c == '}' || c == ']') {
      // A closing bracket at depth 0 ends the array itself, and only a single closing brace may
      // follow it. The returned views point into the caller's text, which must outlive them.
      if (depth == 0) return c == ']' && text.substr(i + 1) == "}" ? std::optional(slots) : std::nullopt;
      if (--depth == 0) slots.push_back(text.substr(start, i + 1 - start));
    }
  }
  return std::nullopt;
}

StudioSlotDataContainer::Text StudioSlotDataContainer::TextOf(int index) {
  Text& text = texts_[static_cast<size_t>(index)];
  if (!text) text = SlotText(studioSlotDatas[static_cast<size_t>(index)]);
  return text;
}

void StudioSlotDataContainer::SetSlotData(StudioSlotData studioSlotData, int index) {
  if (!InRange(index)) return;
  // This get waits for an unfinished load. Taking it over after the assignment would replace the
  // new slot with the stored one.
  if (loading_.valid()) Take(loading_.get());  // a change never races the stored slots in
  studioSlotDatas[static_cast<size_t>(index)] = std::move(studioSlotData);
  // A null text makes the next Save encode this slot again, while the other slots keep theirs.
  texts_[static_cast<size_t>(index)] = nullptr;
  ++versions_[static_cast<size_t>(index)];
  Save();
  OnSlotChangedEvent.Invoke();
}

void StudioSlotDataContainer::RemoveSlot(int index) {
  if (!InRange(index)) return;
  if (loading_.valid()) Take(loading_.get());
  // The slot becomes a default one in its place, so the other slots keep their indexes.
  studioSlotDatas[static_cast<size_t>(index)] = {};
  texts_[static_cast<size_t>(index)] = nullptr;
  ++versions_[static_cast<size_t>(index)];
  Save();
  OnSlotChangedEvent.Invoke();
}

std::string StudioSlotDataContainer::ToJson() const {
  Stored stored;
  stored.studioSlotDatas.assign(studioSlotDatas.begin(), studioSlotDatas.end());
  return platform::data::JsonWrite(stored);
}

bool StudioSlotDataContainer::FromJson(std::string_view text) {
  Read read = Parse(text);
  if (!read.ok) return false;
  Take(std::move(read));
  return true;
}

// Each slot of the stored form is read on its own thread and keeps its stored text.
StudioSlotDataContainer::Read StudioSlotDataContainer::Parse(std::string_view text) {
  Read read;
  if (auto parts = SplitSlots(text)) {
    // Surplus stored elements are ignored, and slots beyond a shorter list stay empty.
    const size_t n = std::min(parts->size(), read.slots.size());
    std::vector<std::future<std::optional<StudioSlotData>>> slots;
    for (size_t i = 0; i < n; ++i)
      slots.push_back(std::async(std::launch::async, [part = (*parts)[i]]() -> std::optional<StudioSlotData> {
        auto parsed = platform::data::JsonParseObject(part);
        if (!parsed.ok()) return std::nullopt;
        return platform::data::FromJson<StudioSlotData>(parsed.value());
      }));
    bool ok = true;
    for (size_t i = 0; i < n; ++i) {
      std::optional<StudioSlotData> slot = slots[i].get();
      if (!slot) ok = false;
      else {
        read.slots[i] = std::move(*slot);
        // Keeping the stored text spares the next Save from encoding a slot that nobody changed.
        read.texts[i] = std::make_shared<const std::string>((*parts)[i]);
      }
    }
    if (ok) return read;
    // One unreadable slot discards the partial result, and the whole text is then parsed at once.
    read = {};
  }
  auto parsed = platform::data::JsonParseObject(text);
  if (!parsed.ok()) {
    read.ok = false;
    return read;
  }
  const Stored stored = platform::data::FromJson<Stored>(parsed.value());
  for (size_t i = 0; i < stored.studioSlotDatas.size() && i < read.slots.size(); ++i) {
    read.slots[i] = stored.studioSlotDatas[i];
    read.texts[i] = SlotText(read.slots[i]);
  }
  return read;
}

void StudioSlotDataContainer::Take(Read read) {
  studioSlotDatas = std::move(read.slots);
  texts_ = std::move(read.texts);
  // Every version rises, even for slots with equal content, so views decode their previews again.
  // No event is raised here.
  for (uint32_t& v : versions_) ++v;
}

// The stored text in pieces: the slots' own texts between the brackets of the record's form.
void StudioSlotDataContainer::Save() {
  static const Text open = std::make_shared<const std::string>("{\"studioSlotDatas\":[");
  static const Text comma = std::make_shared<const std::string>(",");
  static const Text close = std::make_shared<const std::string>("]}");
  std::vector<LocalDataLoader::TextPiece> pieces{open};
  // 20 slots, 19 commas and the two ends make 41 pieces, which is 2 * 20 + 1.
  pieces.reserve(2 * STUDIO_SLOT_MAX_COUNT + 1);
  for (int i = 0; i < STUDIO_SLOT_MAX_COUNT; ++i) {
    if (i > 0) pieces.push_back(comma);
    pieces.push_back(TextOf(i));
  }
  pieces.push_back(close);
  LocalDataLoader::Instance().SaveLocalText(kKey, std::move(pieces));
}

void StudioSlotDataContainer::Load() {
  std::shared_future<Text> stored = LocalDataLoader::Instance().GetLocalTextAsync(kKey);
  // The worker touches no member and holds the shared text while Parse reads views into it.
  loading_ = std::async(std::launch::async, [stored] {
    const Text text = stored.get();
    if (!text || text->empty()) return Read{};
    Read read = Parse(*text);
    if (!read.ok) {
      platform::Log::Warning("studio slots unreadable; all slots empty");
      return Read{};
    }
    return read;
  });
}

bool StudioSlotDataContainer::IsLoaded() {
  if (!loading_.valid()) return true;
  // A zero wait only polls, so this can be asked every frame. After get the future is no longer
  // valid, and later calls return true at once.
  if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Take(loading_.get());
  return true;
}

}  // namespace brisora
