#pragma once
// The avatars built into the app: the world's non-player characters and the avatars of the
// room-loading scene, as the list-wrapper JSON texts the common store hands out.

#include <string>

namespace brisora {

class BuiltInAvatars {
 public:
  static const std::string& NpcJson();
  static const std::string& SceneLoadingJson();
};

}  // namespace brisora
