/*
 * Keeps the list of unseen item codes in a per-App service and mirrors it to the device settings.
 * Most accessors go through Loaded, which reads the stored text once before handing out the state.
 * Changes to the list end in Changed, which tells the listeners and then stores the list.
 */
#include "records/online/NewItemData.h"

#include <algorithm>
#include <string>

#include "records/online/LocalDataLoader.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"

namespace brisora {

namespace {

struct NewItemState : platform::Service {
  std::vector<int> newItemList;
  platform::Event<> onChanged;
  bool isLoad = false;
  bool isCanAdd = true;
};

NewItemState& State() { return platform::App::Current().services().GetOrCreate<NewItemState>(); }

NewItemState& Loaded() {
  NewItemData::LoadData();
  return State();
}

bool Contains(const std::vector<int>& list, int code) { return std::find(list.begin(), list.end(), code) != list.end(); }

// Listeners run before the save, so what is stored includes changes they make to the list.
void Changed(NewItemState& s) {
  s.onChanged.Invoke();
  NewItemData::SaveData();
}

}  // namespace

const std::vector<int>& NewItemData::NewItemList() { return Loaded().newItemList; }

platform::Event<>& NewItemData::OnChangedInventoryEvent() { return Loaded().onChanged; }

// Asks State directly, because going through Loaded would trigger the load and make the answer
// true every time.
bool NewItemData::IsLoad() { return State().isLoad; }

bool NewItemData::IsCanAdd() { return Loaded().isCanAdd; }

void NewItemData::SetCanAdd(bool canAdd) { Loaded().isCanAdd = canAdd; }

void NewItemData::LoadData() {
  NewItemState& s = State();
  if (s.isLoad) return;
  // Set before reading, so an empty or unreadable text is not tried again on later calls.
  s.isLoad = true;
  const std::string text = LocalDataLoader::Instance().GetLocalStringData(kLocalKey);
  if (text.empty()) return;
  auto codes = platform::data::JsonArrayData<int>::Read(text);
  if (!codes.ok()) {
    platform::Log::Warning("stored new-item list unreadable: " + codes.error());
    return;
  }
  // Stored duplicates are dropped and the first position kept: [5,7,5] loads as 5, 7.
  for (int code : codes.value())
    if (!Contains(s.newItemList, code)) s.newItemList.push_back(code);
}

void NewItemData::AddNewItem(int itemCode) {
  NewItemState& s = Loaded();
  // A refused or repeated code returns early, with no event and no save.
  if (!s.isCanAdd || Contains(s.newItemList, itemCode)) return;
  s.newItemList.push_back(itemCode);
  Changed(s);
}

void NewItemData::RemoveNewItem(int itemCode) {
  NewItemState& s = Loaded();
  std::erase(s.newItemList, itemCode);
  Changed(s);
}

bool NewItemData::HasNewItem() { return !Loaded().newItemList.empty(); }

bool NewItemData::HasNewItem(int minRange, int maxRange) {
  const std::vector<int>& list = Loaded().newItemList;
  // Both ends count, and a minRange above maxRange matches nothing.
  return std::any_of(list.begin(), list.end(), [&](int code) { return code >= minRange && code <= maxRange; });
}

void NewItemData::SaveData() {
  LocalDataLoader::Instance().SaveLocalData(kLocalKey, platform::data::JsonArrayData<int>::Write(State().newItemList));
}

}  // namespace brisora
