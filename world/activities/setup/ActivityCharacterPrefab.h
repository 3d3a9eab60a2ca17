#pragma once
// The world avatar prefab with its activities: the avatar of CharacterPrefab plus the activity
// manager, the per-avatar activities (sit, dance stage, high five, follow dance, garden) and the
// position marker (tag "CharacterPosition", layer kMarkerLayer) that spots and the stage floor
// sense. Register it in place of CharacterPrefab::Register.

#include "platform/core/GameObject.h"
#include "world/activities/core/ApprochInteract.h"

namespace platform::rooms {
class RoomClient;
}

namespace brisora {

class ActivityCharacterPrefab {
 public:
  static constexpr int kMarkerLayer = ApprochInteract::kMarkerLayer;
  static constexpr float kMarkerRadius = 0.3f;

  static void Register(platform::rooms::RoomClient& client);
  static platform::GameObject* Build();

 private:
  static void AddMarker(platform::GameObject& root);
  static void AddHifiveButton(platform::GameObject& root);
};

}  // namespace brisora
