#include "tower/core/managers/M_GameManager.h"

#include <cstdlib>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"

namespace brisora {

namespace {

void FromEnv(std::string& field, const char* name) {
  if (const char* v = std::getenv(name); v && *v) field = v;
}

}  // namespace

void M_GameManager::Awake() {
  FromEnv(rateLinkAOS, "BRISORA_TOWER_RATE_LINK");
  FromEnv(rateLinkIOS, "BRISORA_TOWER_RATE_LINK_IOS");
  FromEnv(facebookLink, "BRISORA_TOWER_FACEBOOK_LINK");
  FromEnv(youtubeLink, "BRISORA_TOWER_YOUTUBE_LINK");
  FromEnv(instagramLink, "BRISORA_TOWER_INSTAGRAM_LINK");
  FromEnv(privacyPolicyLink, "BRISORA_TOWER_PRIVACY_LINK");
}

void M_GameManager::ChangeScene(std::string_view sceneName) {
  StartCoroutine(LoadRoutine(app().scenes().LoadSceneAsync(sceneName)));
}

platform::Routine M_GameManager::LoadRoutine(std::shared_ptr<platform::AsyncOperation> load) {
  if (!load) co_return;
  co_await load;
}

void M_GameManager::Open(const std::string& url) {
  if (url.empty()) {
    platform::Log::Warning("tower: no page address is set for this link");
    return;
  }
  platform::device::Device::Instance().OpenURL(url);
}

}  // namespace brisora
