#pragma once
// The quick-or-code choice for a world other than the main one: its panel shows the world's name
// and reports the choice (HASHTAG_QUICK or HASHTAG_CODE) to the callback given when it opened.

#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/RoomType.h"
#include "records/online/WorldData.h"

namespace platform::ui {
class Label;
}

namespace brisora {

class HashtagRoomManager;

class HashtagRoomJoinSelectManager : public platform::Behaviour<HashtagRoomJoinSelectManager> {
 public:
  using Callback = std::function<void(RoomType)>;

  platform::Weak<HashtagRoomManager> roomMgr;
  platform::Weak<platform::GameObject> joinSelectPanel;
  platform::Weak<platform::ui::Label> txtHashtag;
  std::shared_ptr<WorldData> targetWorldData;

  void InitJoinSelectMgr(HashtagRoomManager& hub);
  void Open(std::shared_ptr<WorldData> world, Callback selectCallback);
  void OnClickedQuick() { Choose(RoomType::HASHTAG_QUICK); }
  void OnClickedCode() { Choose(RoomType::HASHTAG_CODE); }
  void OnClickedClose();

 private:
  void Choose(RoomType type);
  Callback selectCallback_;
};

}  // namespace brisora
