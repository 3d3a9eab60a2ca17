#pragma once
// Small shared acts of the activities on this client: an effect sound, a toast by text key, and
// the own player's saved position ("CharPosX"/"CharPosY" player properties).

#include <string>
#include <string_view>

#include "app/sound/SoundName.h"
#include "platform/core/Math.h"

namespace brisora {

class ActivityFx {
 public:
  static void Sound(SoundName name);
  static void Toast(std::string_view key);
  static void SaveOwnPosition(platform::Vector2 p);
  // The actor number of the room's player with that user id, or 0 (also outside a room).
  static int ActorOf(const std::string& uId);
  static platform::Vector2 Flat(const platform::Vector3& p) { return {p.x, p.y}; }
  static float Dist2(platform::Vector2 a, platform::Vector2 b) {
    const platform::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
  }
};

}  // namespace brisora
