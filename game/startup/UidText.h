#pragma once
// "UID: <user id>" once sign-in is ready; a tap copies the id to the clipboard.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Label.h"

namespace brisora {

class UidText : public platform::Behaviour<UidText>, public platform::ui::IPointerClickHandler {
 public:
  platform::Weak<platform::ui::Label> uidText;  // set in the scene

  void Start() override;
  void OnDestroy() override { subscription_.Reset(); }
  void SetText();
  void OnClickedUserId();
  void OnPointerClick(platform::ui::PointerEventData&) override { OnClickedUserId(); }

 private:
  platform::Subscription subscription_;
};

}  // namespace brisora
