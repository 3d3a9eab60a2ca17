#pragma once
// A player's face picture filled from the world's portrait cache (DisplayCharacterManager). Show
// answers false when the cache holds no portrait of that player, rendered or queued. A portrait
// still rendering fills the picture when the cache's queue runs empty; the wait ends with the face
// being hidden, shown for another player or destroyed, so a closed screen is never touched.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class ProfileFace : public platform::Behaviour<ProfileFace> {
 public:
  platform::Weak<platform::ui::Image> picture;

  // An empty face picture of `size` under `parent`, pinned at `pin` and moved by `pos`.
  static ProfileFace* Build(const std::string& name, platform::GameObject* parent, platform::Vector2 size,
                            platform::Vector2 pos, platform::Vector2 pin);

  bool Show(const std::string& uId);
  // The name the portrait shows, else the avatar's name ("" for neither).
  static std::string NameOf(const std::string& uId);
  const std::string& userId() const { return uId_; }
  void OnDisable() override { wait_.Reset(); }

 private:
  bool Fill();
  std::string uId_;
  platform::Subscription wait_;
};

}  // namespace brisora
