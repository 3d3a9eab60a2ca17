/*
 * Joins the device's network state to the warning panel. Showing the panel does not depend on that
 * state: a caller can raise it while a network is there, and without a live panel the state is
 * still reported.
 */
#include "app/popup/InternetCheckerManager.h"

#include "platform/core/App.h"
#include "platform/device/Device.h"

namespace brisora {

InternetCheckerManager* InternetCheckerManager::Instance() {
  return platform::App::CurrentSingleton<InternetCheckerManager>();
}

bool InternetCheckerManager::HasNetwork() { return platform::device::Device::Instance().internetReachable(); }

void InternetCheckerManager::Awake() { app().services().ClaimSingleton(this); }

void InternetCheckerManager::OnDestroy() { app().services().ReleaseSingleton(this); }

bool InternetCheckerManager::CheckInternetConnection(bool isShowUpWarningPanel, bool isKeepChecking) {
  if (auto* panel = internetCheckerPanel.get()) panel->ActivePanel(isShowUpWarningPanel, isKeepChecking);
  return HasNetwork();
}

}  // namespace brisora
