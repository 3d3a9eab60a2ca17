/*
 * Switches the warning's own object; a refused confirm changes nothing, and an accepted one also
 * clears the keep-checking flag.
 */
#include "app/popup/InternetCheckerPanel.h"

#include "app/popup/InternetCheckerManager.h"
#include "platform/core/GameObject.h"

namespace brisora {

void InternetCheckerPanel::ActivePanel(bool b, bool keepChecking) {
  gameObject()->SetActive(b);
  isKeepChecking = keepChecking;
}

void InternetCheckerPanel::OnClickedConfirm() {
  if (!isKeepChecking || InternetCheckerManager::HasNetwork()) ActivePanel(false, false);
}

}  // namespace brisora
