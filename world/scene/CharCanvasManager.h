#pragma once
// The interface layer over the avatars: a pool of name tags for characters without their own (tags
// are reused once inactive, never destroyed) and the one profile menu over a tapped avatar. Every
// frame in LateUpdate, after the avatars and the camera moved, the active tags and the open menu
// follow their characters. A player who leaves loses its tag and closes the menu shown for it.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

namespace world {
class Character;
}
class ProfileInfoPanel;
class ProfileMenuPanel;

class CharCanvasManager : public platform::Behaviour<CharCanvasManager> {
 public:
  // The one in the current world scene, or null.
  static CharCanvasManager* Instance();

  platform::Weak<platform::GameObject> profileInfoCanvasTr;
  platform::Weak<platform::GameObject> profileMenuCanvas;
  platform::Weak<ProfileInfoPanel> profileInfoPanel;  // the template
  std::vector<platform::Weak<ProfileInfoPanel>> profileInfoPanelList;
  platform::Weak<ProfileMenuPanel> profileMenuPanel;
  bool isOpenProfileMenu = false;

  void InitCharCanvasMgr();
  ProfileInfoPanel* GetProfileInfoPanel();
  // A name tag over `anchor` (a non-player character's tag point).
  ProfileInfoPanel* AddNPC(platform::GameObject* anchor, const std::string& nick);
  void ActiveProfileMenu(bool show, world::Character* c);
  bool CheckActiveProfileChecker() const;
  void JoinPlayer(const std::string& _uId) {}
  void LeavePlayer(const std::string& _uId);

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  bool started_ = false;
};

}  // namespace brisora
