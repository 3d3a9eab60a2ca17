/*
 * Assembles the long-lived service objects under one root and gives the online layer callbacks
 * into them. Build creates the objects in sequence, with the analytics object placed below the
 * backend node rather than the root. The callbacks installed by ConnectOnline look up the
 * analytics and sound instances when an event arrives, so they keep no pointer to either and drop
 * the event when the instance is absent.
 */
#include "avatar/services/PersistentServices.h"

#include <optional>
#include <string_view>

#include "app/ads/AdManagerCanvas.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/CrashReportManager.h"
#include "app/display/FrameRateSetter.h"
#include "app/display/QualitySetter.h"
#include "app/effects/EffectScene.h"
#include "app/gallery/PhotoManager.h"
#include "app/overlay/DataProcessingCanvas.h"
#include "app/popup/GameOverPopup.h"
#include "app/popup/PopUpCanvas.h"
#include "app/sound/SoundManager.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "online/backend/BackendTree.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/stores/ShopDB.h"
#include "records/online/OnlineEvents.h"
#include "records/online/OnlineSounds.h"
#include "platform/core/GameObject.h"

namespace brisora {

using platform::GameObject;

void PersistentServices::Build(GameObject* root) {
  auto* sound = GameObject::Create("SoundManager", root)->AddComponent<SoundManager>();
  sound->soundResources = SoundManager::ResourcesFromSoundList();
  // The returned node is the parent of AnalyticsManager below, so the backend tree has to be built
  // before it.
  GameObject* backend = BuildBackendTree(root, false, &ShopDB::AddTo);
  RoomNetworkManager::Create(root);
  GameObject::Create("PhotoManager", root)->AddComponent<PhotoManager>();
  GameObject::Create("AnalyticsManager", backend)->AddComponent<AnalyticsManager>();
  BuildPopUpCanvas(root);
  BuildDataProcessingCanvas(root);
  BuildEffectManager(root);
  BuildAdManager(root);
  ItemPartDataContainer::RegisterHandSuffix();
  AvatarPopupsBuilder::BuildItemIconCache();
  AvatarPopupsBuilder::BuildGetItemUI(root);
  GameObject* display = GameObject::Create("Display", root);
  display->AddComponent<QualitySetter>();
  display->AddComponent<FrameRateSetter>();
  display->AddComponent<GameOverPopup>();
}

void PersistentServices::ConnectOnline() {
  // The callbacks are told apart by position: the first logs an event name, the second and third
  // both take a user id.
  OnlineEvents::Install(
      [](std::string_view name) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog(name);
      },
      [](std::string_view userId) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->Init(userId);
      },
      [](std::string_view userId) { CrashReportManager().Init(userId); });
  OnlineSounds::Install([](std::string_view soundName) {
    // A name that does not parse gives an empty optional, and the test below then plays nothing.
    std::optional<SoundName> name = ParseSoundName(soundName);
    if (SoundManager* s = SoundManager::Instance(); s && name) s->PlaySound(*name, SoundType::EFFECT);
  });
}

}  // namespace brisora
