#pragma once
// One name tag: the shown name of an avatar (its avatar name, with its emblem when it wears one)
// or of a non-player character. Avatars carry their own tag in a world-space canvas; the world's
// canvas keeps a pool of screen tags for the other characters. The owner moves the tag each
// frame with UpdateProfileInfoPosition; a tag whose target is gone hides, as does one whose player leaves.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace brisora {

namespace world {
class Character;
}
class NPC;

class ProfileInfoPanel : public platform::Behaviour<ProfileInfoPanel> {
 public:
  platform::Weak<world::Character> targetChar;
  platform::Weak<NPC> targetNPC;
  platform::Transform* tr = nullptr;
  std::string curUserId;
  platform::Weak<platform::ui::Label> txtNick;
  platform::Weak<platform::ui::Image> imgEmblem;
  bool isForCharacter = false;
  platform::Vector3 profilePos{};

  // A hidden tag (strip, name, emblem place) under `parent`, prepared with InitProfileInfo.
  static ProfileInfoPanel* Build(platform::GameObject* parent);

  void InitProfileInfo();
  // Shows the tag for the avatar: its avatar name and, for a known emblem code, the emblem.
  void SetCharacter(world::Character& _c);
  // Shows the tag for the character: its npcName, no user id; the emblem is left as it is.
  void SetNPC(NPC& _n);
  // Shows the tag with `nick` over `anchor`, for anything without a character (no user id).
  void Follow(platform::GameObject* anchor, const std::string& nick);
  // Moves the tag to its anchor; hides it and returns false once nothing is left to follow.
  bool UpdateProfileInfoPosition();
  bool CheckAblePanel() const;
  void LeavePlayer(const std::string& _uId);
  const std::string& userId() const { return curUserId; }
  // A pooled copy writes its own label and emblem, not the template's.
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Bind(platform::GameObject* anchor, const std::string& nick);
  void ShowEmblem(int code);
  void Place(platform::Vector3 world);

  platform::Weak<platform::GameObject> anchor_;
  bool worldSpace_ = false;  // inside an avatar's world-space canvas
};

}  // namespace brisora
