/*
 * Connects the object's Button, added if missing, to the manager's settings panel.
 */
#include "game/settings/SettingButton.h"

#include "game/settings/SettingClick.h"
#include "game/settings/SettingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"

namespace brisora {

void SettingButton::Awake() {
  auto* button = gameObject()->GetOrAddComponent<platform::ui::Button>();
  // Held weakly, so a tap after this component is gone does nothing.
  platform::Weak<SettingButton> self(this);
  button->onClick.Add(self, [self] {
    if (SettingButton* b = self.get()) b->OnClicked();
  });
}

void SettingButton::OnClicked() {
  PlaySettingClick();
  if (SettingManager* m = SettingManager::Instance()) m->OpenSetting();
}

}  // namespace brisora
