/*
 * Keeps one shared press flag behind static calls that find the instance through the app's
 * services; without an instance, reading gives false and setting does nothing.
 */
#include "world/base/HoverManager.h"

#include "platform/core/App.h"

namespace brisora {

HoverManager* HoverManager::Instance() { return platform::App::Current().services().Singleton<HoverManager>(); }

bool HoverManager::IsHover() {
  const HoverManager* h = Instance();
  return h && h->Hover;
}

void HoverManager::SetHover(bool hover) {
  if (HoverManager* h = Instance()) h->Hover = hover;
}

void HoverManager::Awake() { platform::App::Current().services().ClaimSingleton(this); }

void HoverManager::OnDestroy() { platform::App::Current().services().ReleaseSingleton(this); }

}  // namespace brisora
