#pragma once
// The hashtag world list window: one pooled row per loaded world (the hashtag store's list, taken
// when the world starts), a search field and the not-found area. Row taps go to the hub: a join
// tries the world, the code button opens the code panel for it.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/CallbackResult.h"
#include "records/online/WorldData.h"

namespace platform::ui {
class InputField;
}

namespace brisora {

class HashtagRoom;
class HashtagRoomManager;

class HashtagPanel : public platform::Behaviour<HashtagPanel> {
 public:
  platform::Weak<platform::GameObject> rectTr;
  platform::Weak<HashtagRoom> hashtagRoom;  // the row template, kept hidden
  std::vector<platform::Weak<HashtagRoom>> usingHashtagRoomList;
  std::vector<std::shared_ptr<WorldData>> hashtagRoomDataList;
  platform::Weak<platform::GameObject> parentTr;
  platform::Weak<HashtagRoomManager> hashtagRoomMgr;
  platform::Weak<platform::ui::InputField> inputSearch;
  platform::Weak<platform::GameObject> hashtagListPanel;
  platform::Weak<platform::GameObject> failToSearchPanel;

  void InitHashtagPanel(HashtagRoomManager& manager);
  void UpdateHashtag();
  void Open();
  void Close();
  void OnClickedHashtagPanel();
  void OnClickedMakeRoom();
  void OnClickedSearchBtn();
  void OnClickedReturn();
  // The code join of a row: world-popup sound, the code panel for `world`.
  void OpenCodePanel(std::shared_ptr<WorldData> world);
  void SearchedHashtagRoom(CallbackResult result, std::shared_ptr<WorldData> world);

 private:
  void ShowList(bool list);
  HashtagRoom* MakeRow();
};

}  // namespace brisora
