/*
 * Keeps a name tag on the screen position of a weakly held anchor: Follow sets the target,
 * UpdatePosition moves the tag or hides it once the anchor is gone.
 */
#include "world/scene/ProfileInfoPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "world/scene/ScreenAnchor.h"

namespace brisora {

void ProfileInfoPanel::Follow(platform::GameObject* anchor, const std::string& nick, const std::string& userId) {
  anchor_ = anchor;
  userId_ = userId;
  if (platform::ui::Label* label = txtNick.get()) label->set_text(nick);
  gameObject()->SetActive(anchor != nullptr);
  // Placing the tag at once keeps a reused one from appearing at its former place.
  UpdatePosition();
}

bool ProfileInfoPanel::UpdatePosition() {
  platform::GameObject* anchor = anchor_.get();
  if (!anchor) {
    gameObject()->SetActive(false);
    return false;
  }
  if (auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>())
    ScreenAnchor::Place(*rect, anchor->transform().position());
  return true;
}

void ProfileInfoPanel::RemapReferences(const platform::CloneMap& map) { txtNick = map.Map(txtNick.get()); }

void ProfileInfoPanel::LeavePlayer(const std::string& uId) {
  // An empty id marks a tag without a player, so it matches no leaver, not even an empty uId.
  if (userId_.empty() || userId_ != uId) return;
  anchor_ = nullptr;
  gameObject()->SetActive(false);
}

}  // namespace brisora
