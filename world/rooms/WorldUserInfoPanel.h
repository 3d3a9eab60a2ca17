#pragma once
// The room's player list window: one slot per avatar of the room registry, in its order, then
// free slots up to the room's player limit, under the title "#<world>(ch:<code>)" and the count.
// Slots are pooled from the template and kept for the life of the scene. Refreshing a hidden
// window does nothing; opening scales it up in 0.3 s.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::render {
class Sprite;
}
namespace platform::ui {
class Label;
}

namespace brisora {
namespace world {
class Character;
}
class WorldInfoUserPanel;

class WorldUserInfoPanel : public platform::Behaviour<WorldUserInfoPanel> {
 public:
  platform::Weak<platform::GameObject> rectTr;
  platform::Weak<platform::ui::Label> txtWolrdInfo;
  platform::Weak<platform::ui::Label> txtWolrdUserCount;
  std::vector<platform::Weak<WorldInfoUserPanel>> worldInfoUserPanelList;
  platform::Weak<WorldInfoUserPanel> worldInfoUserPanel;  // the template, kept hidden
  platform::Weak<platform::GameObject> worldUserInfoPanelParentTr;
  std::function<void(world::Character&)> onUserInfo;  // given to every slot
  std::function<std::shared_ptr<platform::render::Sprite>(const std::string&)> faceOf;  // likewise

  bool IsOpen() const;
  void Open();
  void Close();
  void OnClickedClose();
  // `code`: the room code as shown ("0007").
  void UpdatePanel(const std::string& code);

 private:
  WorldInfoUserPanel* TakeSlot();
  WorldInfoUserPanel* MakeSlot();
};

}  // namespace brisora
