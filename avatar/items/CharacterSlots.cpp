/*
 * Edits the list of avatar records inside the bound player record, together with the index of the
 * selected one. A change is made in memory first and then sent to the user database: an added slot
 * as one entry, a new name as a single field, a removal as the whole list. Without a current
 * database the change in memory stands and the write is skipped. Listeners learn of additions,
 * removals, renames and selections through the events.
 */
#include "avatar/items/CharacterSlots.h"

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "records/lobby/QuestEvents.h"
#include "records/online/LocalDataLoader.h"
#include "online/stores/UserDB.h"
#include "platform/data/Json.h"
#include "platform/data/JsonArrayData.h"

namespace brisora {

namespace {
UserDB* Db() { return UserDB::Current(); }
}  // namespace

void CharacterSlots::Init() {
  isInit_ = false;
  if (!record_->slotsData.empty()) {
    LoadSelectSlot();
  } else {
    // With isSave false this first slot is written neither to the database nor to the stored
    // setting. The quest event and both slot events still fire, and their listeners see IsInit()
    // as false.
    AddSlot(false);
    selectSlot_ = 0;
    record_->selectSlot = 0;
  }
  isInit_ = true;
}

void CharacterSlots::SelectSlot(int value) {
  // The value must be an index of the list, since CurrentCharacterData looks it up with at().
  selectSlot_ = value;
  SaveSelectSlot();
  OnChangeSelectSlot.Invoke(value);
}

void CharacterSlots::LoadSelectSlot() {
  int stored = LocalDataLoader::Instance().GetLocalIntigerData(kSelectSlotKey);
  // The stored setting may not fit the list now loaded: with 3 slots, a stored 5 falls back to
  // slot 0.
  if (stored < 0 || stored >= static_cast<int>(record_->slotsData.size())) stored = 0;
  selectSlot_ = stored;
  record_->selectSlot = stored;
}

void CharacterSlots::SaveSelectSlot() {
  record_->selectSlot = selectSlot_;
  LocalDataLoader::Instance().SaveLocalData(kSelectSlotKey, selectSlot_);
}

void CharacterSlots::Append(CharacterData data) {
  // The size before push_back is the index of the new slot: with 2 slots present, the new one is
  // slot 2 and becomes the selection at once, which is what lets SaveSlotData write it afterwards.
  selectSlot_ = static_cast<int>(record_->slotsData.size());
  record_->selectSlot = selectSlot_;
  record_->slotsData.push_back(std::move(data));
  OnAddSlot.Invoke();
}

void CharacterSlots::AddSlot(bool isSave) {
  Append(CharacterData());
  QuestEvents::CallQuestEvent(QuestGoalType::OPEN_CHARACTER_SLOT, 1);
  if (isSave) {
    SaveSlotData();
    SaveSelectSlot();
  }
  OnChangeSelectSlot.Invoke(selectSlot_);
}

void CharacterSlots::AddSlot(CharacterData data) {
  Append(std::move(data));
  SaveSlotData();
  SaveSelectSlot();
  OnChangeSelectSlot.Invoke(selectSlot_);
}

void CharacterSlots::SetCharacterData(int index, CharacterData data) {
  record_->slotsData.at(static_cast<size_t>(index)) = std::move(data);
  SaveSlotData();
}

void CharacterSlots::SaveSlotData() {
  if (selectSlot_ < 0 || selectSlot_ >= static_cast<int>(record_->slotsData.size())) return;
  const std::string json = platform::data::JsonWrite(record_->slotsData[static_cast<size_t>(selectSlot_)]);
  if (UserDB* db = Db()) db->SaveChildrenDataJson(std::to_string(selectSlot_), json, {"slotsData"});
}

void CharacterSlots::RemoveSlot(int index) {
  auto& slots = record_->slotsData;
  if (index < 0 || index >= static_cast<int>(slots.size())) return;
  slots.erase(slots.begin() + index);
  // The portrait list can be shorter than the slot list, so it has a bounds check of its own;
  // erasing the same index keeps later portraits beside their slots.
  if (index < static_cast<int>(characterProfileTextures_.size()))
    characterProfileTextures_.erase(characterProfileTextures_.begin() + index);
  // Keeps the same avatar selected when an earlier slot goes. Removing slot 1 of 4 leaves 3: a
  // selection of 3 is now past the end and becomes 2, while a selection of 2 is above the removed
  // index and becomes 1. If the selected slot itself is removed, the next one moves into its
  // place, or the new last one is taken.
  if (selectSlot_ >= static_cast<int>(slots.size())) selectSlot_ = slots.empty() ? 0 : static_cast<int>(slots.size()) - 1;
  else if (selectSlot_ > index) --selectSlot_;
  record_->selectSlot = selectSlot_;
  OnRemoveSlot.Invoke();
  WriteAllSlots();
}

// The stored list holds one entry per slot index: after a removal it is written whole.
void CharacterSlots::WriteAllSlots() {
  UserDB* db = Db();
  if (!db) return;
  platform::data::OrderedJson all = platform::data::OrderedJson::array();
  for (const auto& c : record_->slotsData) all.push_back(platform::data::ToJson(c));
  db->SaveChildrenDataSetJson("slotsData", platform::data::JsonDump(all));
}

void CharacterSlots::SetSelectSlotName(const std::string& name) {
  CurrentCharacterData().name = name;
  if (UserDB* db = Db()) db->SaveChildrenData("name", name, {"slotsData", std::to_string(selectSlot_)});
  OnChangeData.Invoke();
}

std::vector<int> CharacterSlots::GetUsePartList(CharacterPartType type) const {
  // The part's base code is left out of the result. A code used in several slots is listed once
  // for each use, so the list can hold duplicates.
  const int base = CharacterSpriteContainer::GetPartCode(type);
  std::vector<int> codes;
  auto add = [&](int code) {
    if (code != base) codes.push_back(code);
  };
  for (const auto& c : record_->slotsData) {
    // Hand accessories have two fields per avatar, so one slot can add two codes.
    if (type == CharacterPartType::ACCESSORY_HAND) {
      add(c.acc_leftHand);
      add(c.acc_rightHand);
    } else {
      add(c.GetItemCodeData(type, false));
    }
  }
  return codes;
}

int CharacterSlots::GetUseItemCount(CharacterPartType type, int code) const {
  // Counts slots and not pieces: one avatar adds at most 1.
  int count = 0;
  for (const auto& c : record_->slotsData)
    if (c.GetItemCodeData(type, true) == code) ++count;
  return count;
}

std::string CharacterSlots::GetSlotListJsonData() const {
  return platform::data::JsonArrayData<CharacterData>::Write(record_->slotsData);
}

bool CharacterSlots::SetSlotListJsonData(const std::string& jsonData) {
  auto items = platform::data::JsonArrayData<CharacterData>::Read(jsonData);
  if (!items.ok()) return false;
  record_->slotsData = std::move(items.value());
  return true;
}

}  // namespace brisora
