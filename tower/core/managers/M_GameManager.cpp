/*
 * Copies the page addresses from the settings at Awake, opens them on request and loads scenes
 * through a coroutine. Later changes to the settings are not picked up by the copies.
 */
#include "tower/core/managers/M_GameManager.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "tower/core/config/TowerWebSettings.h"

namespace brisora {

void M_GameManager::Awake() {
  const TowerWebSettings& pages = TowerWebSettings::Current();
  rateLinkAOS = pages.rateLinkAOS;
  rateLinkIOS = pages.rateLinkIOS;
  facebookLink = pages.facebookLink;
  youtubeLink = pages.youtubeLink;
  instagramLink = pages.instagramLink;
  privacyPolicyLink = pages.privacyPolicyLink;
}

void M_GameManager::ChangeScene(std::string_view sceneName) {
  StartCoroutine(LoadRoutine(app().scenes().LoadSceneAsync(sceneName)));
}

platform::Routine M_GameManager::LoadRoutine(std::shared_ptr<platform::AsyncOperation> load) {
  // With no load operation there is nothing to await, so the routine ends at once.
  if (!load) co_return;
  co_await load;
}

void M_GameManager::Open(const std::string& url) {
  // An unset address is logged instead of being passed to the device.
  if (url.empty()) {
    platform::Log::Warning("tower: no page address is set for this link");
    return;
  }
  platform::device::Device::Instance().OpenURL(url);
}

}  // namespace brisora
