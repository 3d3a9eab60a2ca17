#pragma once
// A pooled name tag over a character that carries no tag of its own (the non-player characters):
// it follows its anchor object every frame while active, and hides once the anchor is gone or its
// player leaves.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class Label;
}

namespace brisora {

class ProfileInfoPanel : public platform::Behaviour<ProfileInfoPanel> {
 public:
  platform::Weak<platform::ui::Label> txtNick;

  // Shows the tag with `nick` over `anchor`; `userId` may be empty (a non-player character).
  void Follow(platform::GameObject* anchor, const std::string& nick, const std::string& userId = {});
  // Moves the tag to its anchor; hides it and returns false when the anchor is gone.
  bool UpdatePosition();
  void LeavePlayer(const std::string& uId);
  const std::string& userId() const { return userId_; }
  // A pooled copy writes its own label, not the template's.
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Weak<platform::GameObject> anchor_;
  std::string userId_;
};

}  // namespace brisora
