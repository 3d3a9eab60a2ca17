/*
 * Shows worlds in a pool of rows cloned from a template. InitHashtagPanel must come first: it
 * takes the hub, copies the store's list and makes the rows; UpdateHashtag then pairs row i with
 * world i. A search goes through the hub to the search manager, and SearchedHashtagRoom takes a
 * search result, either narrowing the list to the one world or switching to the not-found area.
 */
#include "world/rooms/HashtagPanel.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/HashtagDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "world/rooms/HashtagRoom.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/rooms/RoomSounds.h"
#include "world/rooms/RoomWindow.h"
#include "world/rooms/SearchHashtagRoomManager.h"

namespace brisora {

namespace {

// Null when a link from the backend to the store is absent; the list then stays empty.
const HashtagDB* Hashtags() {
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  return db ? db->hashtagDB.get() : nullptr;
}

}  // namespace

void HashtagPanel::InitHashtagPanel(HashtagRoomManager& manager) {
  hashtagRoomMgr = &manager;
  ShowList(true);
  hashtagRoomDataList.clear();
  if (const HashtagDB* db = Hashtags()) hashtagRoomDataList = db->worldDataList;
  // The pool only grows, so calling this again reuses the rows there are; a null from MakeRow has
  // to end the loop, which would otherwise never finish.
  while (usingHashtagRoomList.size() < hashtagRoomDataList.size())
    if (!MakeRow()) break;
}

void HashtagPanel::UpdateHashtag() {
  for (size_t i = 0; i < usingHashtagRoomList.size(); ++i) {
    HashtagRoom* row = usingHashtagRoomList[i].get();
    if (!row) continue;
    // Rows past the end of the list are hidden, not destroyed: with five rows and one found world,
    // row 0 is filled and rows 1 to 4 are switched off.
    const bool used = i < hashtagRoomDataList.size();
    row->gameObject()->SetActive(used);
    if (used) row->UpdateHashtagRoom(hashtagRoomDataList[i]);
  }
}

void HashtagPanel::Open() { RoomWindow::Open(rectTr.get()); }

void HashtagPanel::Close() { RoomWindow::Close(rectTr.get()); }

void HashtagPanel::OnClickedHashtagPanel() {
  RoomSounds::WorldPopUp();
  Open();
  UpdateHashtag();
}

void HashtagPanel::OnClickedMakeRoom() {
  RoomSounds::WorldPopUp();
  if (HashtagRoomManager* hub = hashtagRoomMgr.get()) hub->OpenMakeRoom();
}

void HashtagPanel::OnClickedSearchBtn() {
  RoomSounds::Click();
  const platform::ui::InputField* field = inputSearch.get();
  const std::string text = field ? field->text() : std::string();
  if (text.empty()) {
    PopUpManager::ShowPopUp(PopUpType::WORLD_WORNING, LanguageManager::TranslateLanguage("popup_missing_search_word_title"),
                            LanguageManager::TranslateLanguage("popup_missing_search_word_contents"));
    return;
  }
  if (HashtagRoomManager* hub = hashtagRoomMgr.get())
    if (SearchHashtagRoomManager* search = hub->searchMgr.get()) search->SearchHashtagRoom(text);
}

void HashtagPanel::OnClickedReturn() {
  RoomSounds::Click();
  // A search that finds nothing leaves the list and rows alone, so switching the areas back is
  // enough.
  ShowList(true);
}

void HashtagPanel::OpenCodePanel(std::shared_ptr<WorldData> world) {
  RoomSounds::WorldPopUp();
  if (HashtagRoomManager* hub = hashtagRoomMgr.get()) hub->OpenCodePanel(std::move(world));
}

void HashtagPanel::SearchedHashtagRoom(CallbackResult result, std::shared_ptr<WorldData> world) {
  const bool found = result == CallbackResult::SUCCESS && world;
  platform::Trace::Write("search", found ? "found " + world->Hashtag : std::string("nothing"));
  ShowList(found);
  if (!found) return;
  hashtagRoomDataList.assign(1, std::move(world));
  // The pool is empty if the store gave no worlds at the start, so a found world may need the
  // first row made here.
  while (usingHashtagRoomList.empty())
    if (!MakeRow()) break;
  UpdateHashtag();
}

void HashtagPanel::ShowList(bool list) {
  if (auto* area = hashtagListPanel.get()) area->SetActive(list);
  if (auto* area = failToSearchPanel.get()) area->SetActive(!list);
}

// Clones the hidden template, so the copy has to be switched on. The buttons are connected on the
// copy, so a tap reaches the copy's own row, which hands its current world to onJoin or onCode.
// Returns null without a template.
HashtagRoom* HashtagPanel::MakeRow() {
  HashtagRoom* templ = hashtagRoom.get();
  if (!templ) return nullptr;
  platform::GameObject* copy = platform::Instantiate(*templ->gameObject(), parentTr.get());
  copy->set_name("hashtagRoom" + std::to_string(usingHashtagRoomList.size()));
  copy->SetActive(true);
  auto* row = copy->GetComponent<HashtagRoom>();
  row->onJoin = [this](std::shared_ptr<WorldData> w) {
    if (HashtagRoomManager* hub = hashtagRoomMgr.get()) hub->TryToJoinHashTagRoom(std::move(w));
  };
  row->onCode = [this](std::shared_ptr<WorldData> w) { OpenCodePanel(std::move(w)); };
  if (auto* b = row->btnJoin.get()) b->onClick.Add(row, [row] { row->OnClickedJoinBtn(); });
  if (auto* b = row->btnCode.get()) b->onClick.Add(row, [row] { row->OnClickedCodeBtn(); });
  usingHashtagRoomList.emplace_back(row);
  return row;
}

}  // namespace brisora
