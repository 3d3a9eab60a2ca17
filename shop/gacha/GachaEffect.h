#pragma once
// The boxes of the box-opening screen: one look shown at a time, its moves and their sounds.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "records/avatar/ItemData.h"
#include "records/shop/GachaBoxType.h"

namespace brisora {

class GachaBoxAnimationObject;

class GachaEffect : public platform::Behaviour<GachaEffect> {
 public:
  GachaEffect() = default;
  GachaEffect(const GachaEffect& o) : Behaviour(o), yellowBox(o.yellowBox), rubyBox(o.rubyBox), diaBox(o.diaBox), gachaBox(o.gachaBox) {}

  platform::Weak<GachaBoxAnimationObject> yellowBox, rubyBox, diaBox, gachaBox;  // scene

  GachaBoxType currentBoxType = GachaBoxType::YELLOW;
  GachaBoxAnimationObject* currentBox() const { return current_.get(); }

  // Shows the box of that look and hides the other three.
  void SetBox(GachaBoxType type);
  void Idle();
  void Open();
  void SetItem(const ItemData& item);
  void SetItemIcon(std::shared_ptr<platform::render::Sprite> icon);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Weak<GachaBoxAnimationObject> current_;
};

}  // namespace brisora
