/*
 * Keeps the update canvas hidden until the backend's update event arrives, then shows it. The
 * button hands the store link to the device and then quits the app.
 */
#include "game/startup/AppUpdateManager.h"

#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "platform/core/App.h"
#include "platform/device/Device.h"

namespace brisora {

void AppUpdateManager::Awake() {
  if (platform::GameObject* c = appUpdateCanves.get()) c->SetActive(false);
  // Without a backend or its database manager nothing is subscribed, and only a direct call of
  // ShowUpAppUpdate brings the canvas up.
  BackendManager* backend = BackendManager::Instance();
  if (BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr)
    updateSubscription_ = db->OnAppUpdateEvent.Subscribe(this, [this] { ShowUpAppUpdate(); });
}

void AppUpdateManager::ShowUpAppUpdate() {
  if (platform::GameObject* c = appUpdateCanves.get()) c->SetActive(true);
}

std::string AppUpdateManager::StoreLink() {
  return "market://details?id=" + platform::device::Device::Instance().systemInfo().packageId;
}

void AppUpdateManager::OnClickedAppUpdate() {
  auto& device = platform::device::Device::Instance();
  device.OpenURL(StoreLink());
  device.Quit();
}

}  // namespace brisora
