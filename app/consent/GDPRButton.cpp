/*
 * Connects a button to the consent dialog and hides its object outside the region. Weak references
 * let the click and the dialog's end arrive after this component is gone.
 */
#include "app/consent/GDPRButton.h"

#include "app/consent/GDPRPolicyManager.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"

namespace brisora {

void GDPRButton::Awake() {
  if (auto* button = GetComponent<platform::ui::Button>()) {
    platform::Weak<GDPRButton> self(this);
    button->onClick.Add(self, [self] {
      if (self) self->OnForceGDPR();
    });
  }
  gameObject()->SetActive(GDPRPolicyManager::Instance().CheckIsEUMember());
}

void GDPRButton::OnForceGDPR() {
  platform::Weak<GDPRButton> self(this);
  // The answer is ignored: forceEvent runs for either one, and at once if no dialog can be shown.
  GDPRPolicyManager::Instance().ForceGDPRPolicy([self](bool) {
    if (self && self->forceEvent) self->forceEvent();
  });
}

}  // namespace brisora
