/*
 * Shows a waiting text until the backend raises its auth-ready event, then fills in the account
 * id. The label and the clipboard both read the id afresh through UserId, which gives an empty
 * string while the auth manager is missing.
 */
#include "game/startup/UidText.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendManager.h"
#include "platform/device/Device.h"

namespace brisora {

namespace {
// The signed-in account's id.
std::string UserId() {
  BackendManager* b = BackendManager::Instance();
  BackendAuthManager* auth = b ? b->authMgr.get() : nullptr;
  return auth ? auth->UserId() : std::string();
}
}  // namespace

void UidText::Start() {
  if (platform::ui::Label* l = uidText.get()) l->set_text("UID: -WAIT-");
  if (BackendManager* b = BackendManager::Instance())
    subscription_ = b->OnAuthMgrInitEvent.Subscribe(this, [this] { SetText(); });
}

void UidText::SetText() {
  if (platform::ui::Label* l = uidText.get()) l->set_text("UID: " + UserId());
}

void UidText::OnClickedUserId() {
  // Copies the bare id, without the "UID: " shown in the label.
  platform::device::Device::Instance().SetClipboard(UserId());
  PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage("popup_copied"));
}

}  // namespace brisora
