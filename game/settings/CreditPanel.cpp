/*
 * Shows and hides the credits by switching the whole game object; closing plays the click first.
 */
#include "game/settings/CreditPanel.h"

#include "game/settings/SettingClick.h"
#include "platform/core/GameObject.h"

namespace brisora {

void CreditPanel::ActivePanel(bool show) { gameObject()->SetActive(show); }

void CreditPanel::CloseCredit() {
  PlaySettingClick();
  ActivePanel(false);
}

}  // namespace brisora
