#pragma once
// One row of the incoming requests: the request's text and the accept and reject buttons, whose
// actions the row owns. Accepting needs room in the own list (20) and the requester's avatar in
// this room; the answer then goes to the requester, the request is used up and the row hidden.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/FriendRequestData.h"

namespace platform::ui {
class Button;
class Label;
}  // namespace platform::ui

namespace brisora {
namespace world {
class Character;
}

class FriendRequestPanel : public platform::Behaviour<FriendRequestPanel> {
 public:
  FriendRequestData data;
  platform::Weak<platform::ui::Label> txt_info;
  platform::Weak<platform::ui::Button> agreeBtn;
  platform::Weak<platform::ui::Button> rejectBtn;

  // Hooks the row's buttons (once, when the row is made).
  void InitRow();
  void UpdateFriendRequest(const FriendRequestData& request);
  void OnClickedAgree();
  void OnClickedReject();
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Discard();
  void CacheRequesterPicture(world::Character& requester);
};

}  // namespace brisora
