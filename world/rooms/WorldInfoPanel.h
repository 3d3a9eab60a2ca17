#pragma once
// The room information box of the world: the own avatar's picture and name, the room's
// "count/max" and the world's name. The world's info manager refreshes it at start and on every
// join and leave; its button opens the player list window through `onOpenUserInfo`. The picture is
// the selected slot's portrait; while the player has none yet, `portraitCamera` renders them all.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace brisora {

class CharacterCaptureCamera;

class WorldInfoPanel : public platform::Behaviour<WorldInfoPanel> {
 public:
  platform::Weak<platform::ui::Image> imgChar;
  platform::Weak<platform::ui::Label> txtNick;
  platform::Weak<platform::ui::Label> textWorldHashtagName;
  platform::Weak<platform::ui::Label> textWorldPlayerCount;
  platform::Weak<CharacterCaptureCamera> portraitCamera;  // set by the builder
  std::function<void()> onOpenUserInfo;  // set by the info manager, which owns this panel

  void UpdatePanel();
  void OnClickedOpenWorldUserInfo();

 private:
  void UpdatePicture();
};

}  // namespace brisora
