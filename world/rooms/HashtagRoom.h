#pragma once
// One row of the hashtag world list: the world's label ("#" and the square's name on every row),
// its hearts, a join button and a code button. The row only relays its taps, through the actions
// its list window gives it.

#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/WorldData.h"

namespace platform::ui {
class Image;
class Label;
class Button;
}  // namespace platform::ui

namespace brisora {

class HashtagRoom : public platform::Behaviour<HashtagRoom> {
 public:
  using Action = std::function<void(std::shared_ptr<WorldData>)>;

  platform::Weak<platform::ui::Image> imgHashtag;
  platform::Weak<platform::GameObject> heartPanel;
  platform::Weak<platform::ui::Label> txtHashtag;
  platform::Weak<platform::ui::Label> textHeartCount;
  platform::Weak<platform::ui::Button> btnJoin;
  platform::Weak<platform::ui::Button> btnCode;
  std::shared_ptr<WorldData> hashtagRoomData;
  Action onJoin, onCode;  // set by the list window that owns the row

  void UpdateHashtagRoom(std::shared_ptr<WorldData> world);
  void OnClickedJoinBtn();
  void OnClickedCodeBtn();
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
