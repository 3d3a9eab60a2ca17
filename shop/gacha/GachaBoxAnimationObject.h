#pragma once
// One box look of the box-opening screen: the box, its "Idle" and "Open" moves, and the item that
// comes out of it with its rarity star and particle tag.

#include <array>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class GachaBoxAnimationObject : public platform::Behaviour<GachaBoxAnimationObject> {
 public:
  static constexpr float kOpenTime = 0.5f;

  GachaBoxAnimationObject() = default;
  GachaBoxAnimationObject(const GachaBoxAnimationObject& o);

  platform::Weak<platform::GameObject> boxObject;           // scene
  platform::Weak<platform::ui::Image> itemIcon;             // scene: the item coming out
  platform::Weak<platform::ui::Image> starIcon;             // scene
  std::array<std::shared_ptr<platform::render::Sprite>, 4> stars;  // scene: rarity 2 to 5
  platform::Weak<platform::GameObject> particleTagRenderer;  // scene

  platform::GameObject* BoxObject() const { return boxObject.get(); }
  platform::ui::Image* ItemIcon() const { return itemIcon.get(); }
  // The last trigger of the box ("Idle" or "Open"; empty before the first).
  const std::string& BoxState() const { return state_; }

  void SetTrigger(const std::string& trigger);
  void SetItem(const ItemData& item);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void SetStarIcon(int rarity);
  std::string state_;
};

}  // namespace brisora
