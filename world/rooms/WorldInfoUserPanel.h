#pragma once
// One slot of the room's player list: an avatar's name and hearts with the own or other frame, or
// a free place (content hidden, inactive colours). The face comes from `faceOf`. A tap on a filled slot asks `onUserInfo` (set by
// the list window that owns the slot) to open that avatar's information; a free slot does nothing.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::render {
class Sprite;
}
namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace brisora {
namespace world {
class Character;
}

class WorldInfoUserPanel : public platform::Behaviour<WorldInfoUserPanel> {
 public:
  platform::Weak<world::Character> character;
  platform::Weak<platform::ui::Image> img_worldInfoChar;
  platform::Weak<platform::ui::Label> txt_nick;
  platform::Weak<platform::ui::Label> txt_heart;
  platform::Weak<platform::ui::Image> imgFrame;
  platform::Weak<platform::ui::Image> imgBg;
  platform::Weak<platform::GameObject> contentObj;
  platform::Color myFrameColor{1.0f, 0.55f, 0.2f};
  platform::Color userFrameColor{0.35f, 0.55f, 0.95f};
  platform::Color inactiveFrameColor{0.7f, 0.7f, 0.72f};
  platform::Color activeBgColor{1, 1, 1};
  platform::Color inactiveBgColor{0.86f, 0.86f, 0.88f};
  std::function<void(world::Character&)> onUserInfo;
  // The face picture of a user id, none while it is not drawn yet (set by the list window).
  std::function<std::shared_ptr<platform::render::Sprite>(const std::string&)> faceOf;

  // `c` null: a free place. `own`: the own avatar's frame.
  void UpdateWorldInfoUserPanel(world::Character* c, bool own);
  void OnClickedUserInfo();
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Paint(platform::Color frame, platform::Color bg);
};

}  // namespace brisora
