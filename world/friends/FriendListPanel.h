#pragma once
// One row of the friend list: picture, nickname, hearts, online dot, join and remove buttons (the
// row owns both actions). UpdateFriendList fills it from a friend entry shared with FriendManager:
// a friend whose avatar is in this room is online with the avatar's hearts and no join button; one
// online elsewhere with a known room gets the join button. The picture (from the avatar's photo
// loader in this room, else from the picture cache) stays hidden until it loads.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/FriendData.h"

namespace platform::render {
class Texture;
}
namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui

namespace brisora {
namespace world {
class Character;
}

class FriendListPanel : public platform::Behaviour<FriendListPanel> {
 public:
  platform::Weak<platform::GameObject> rectTr;
  platform::Weak<platform::ui::Image> imgProfile;
  platform::Weak<platform::ui::Label> txtNick;
  platform::Weak<platform::ui::Label> txtHeart;
  platform::Weak<platform::GameObject> imgLoginChecker;
  platform::Weak<platform::ui::Button> joinBtn;
  platform::Weak<platform::ui::Button> removeBtn;
  std::shared_ptr<FriendData> friendData;

  // Hooks the row's buttons (once, when the row is made).
  void InitRow();
  void UpdateFriendList(std::shared_ptr<FriendData> data);
  // The friend left this room: offline, no room.
  void LeavePlayer(const std::string& _uid);
  void OnClickedJoinBtn();
  void OnClickedRemoveFriend();
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void ShowOnline(bool online, bool joinable);
  void ShowHearts(int hearts);
  void LoadAvatarPicture(world::Character& avatar);
  void LoadCachedPicture();
  void ShowPicture(const std::shared_ptr<platform::render::Texture>& texture);
  void RemoveFriend();
};

}  // namespace brisora
