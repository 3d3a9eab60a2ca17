#pragma once
// The per-avatar parts of hearts and blocking, added to every copy of the world avatar prefab:
// the heart and block managers, the effect manager with the avatar's pops ("HeartArriveEffect",
// "Congratulate") and the anchor the avatar's hearts leave from. AddHeartEffect puts the flying
// heart's template ("HeartEffect") into the app's effect pool once.

#include "platform/core/GameObject.h"

namespace brisora {

class EffectManager;

class SocialCharacterPrefab {
 public:
  static constexpr float kHeartStartY = 4.2f;  // above the head, where hearts leave
  static constexpr float kPopY = 2.4f;         // the body centre
  static constexpr float kHeartSize = 1.2f;

  static void AddTo(platform::GameObject& root);
  static void AddHeartEffect(EffectManager& pool);

 private:
  static void AddPop(platform::GameObject& root, const char* effectName, platform::Color color);
};

}  // namespace brisora
