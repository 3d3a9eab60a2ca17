/*
 * Runs the login buttons. TryToLoginState takes up a sign-in that already exists and hides the
 * buttons; otherwise they stay for the player to choose guest or Google. Both choices share
 * isTryingToLogin, so a second press, on either button, does nothing while it is set.
 */
#include "online/LoginManager.h"

#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "online/BackendAuthManager.h"
#include "online/BackendManager.h"
#include "online/LoginProvider.h"
#include "online/OnlineSounds.h"

namespace brisora {

BackendAuthManager* LoginManager::Auth() {
  // Null when there is no BackendManager; the callers test for it.
  BackendManager* mgr = BackendManager::Instance();
  return mgr ? mgr->authMgr.get() : nullptr;
}

void LoginManager::ShowButtons(bool google, bool apple, bool anony) {
  if (btnGoogle) btnGoogle->SetActive(google);
  if (btnApple) btnApple->SetActive(apple);
  if (btnAnony) btnAnony->SetActive(anony);
}

void LoginManager::Start() {
  ShowButtons(true, false, true);
  const bool korean = LanguageManager::Language() == LanguageType::korean;
  googleArtIndex = korean ? 1 : 0;
  txtAnonyText = korean ? kCaptionKorean : kCaptionOther;
}

bool LoginManager::TryToLoginState() {
  LoginProvider::InitLoginProvider();
  BackendAuthManager* auth = Auth();
  // A missing auth manager counts as not signed in, so the buttons are offered.
  if (!auth || !auth->CheckLoginState()) {
    ShowButtons(true, false, true);
    return false;
  }
  ShowButtons(false, false, false);
  auth->LoginedLogin();
  return true;
}

void LoginManager::OnClickedLoginAnony() {
  if (isTryingToLogin) return;
  ShowButtons(false, false, false);
  OnlineSounds::Click();
  isTryingToLogin = true;
  if (BackendAuthManager* auth = Auth()) auth->LoginedAnonymous();
  isLogined = true;
}

void LoginManager::Login() {
  if (isTryingToLogin) return;
  // Raised before the provider is called, so that even an answer given at once finds the panel
  // there to take down.
  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK, "try to log in");
  ShowButtons(false, false, false);
  isTryingToLogin = true;
  GoogleLogin();
}

void LoginManager::GoogleLogin() {
  // The provider may answer after this object is gone; the weak reference lets the callback notice
  // and leave.
  platform::Weak<LoginManager> self(this);
  LoginProvider::LoginGoogle([self](CallbackResult r) {
    if (!self || r != CallbackResult::SUCCESS) return;
    DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
    if (BackendAuthManager* auth = Auth()) auth->GoogleLogined([](CallbackResult) {});
    self->isLogined = true;
  });
}

}  // namespace brisora
