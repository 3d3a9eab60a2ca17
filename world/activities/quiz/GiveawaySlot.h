#pragma once
// The add-giveaway button of a quiz setting screen: it opens the item picker; when an item is
// picked, a slot that shows picks switches its giveaway picture on (the item's icon) and hides the
// add icon, one that does not ignores the pick (done without a choice picks nothing). The pick is not kept and the quiz carries no giveaway. Clear
// puts the add icon back.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class GiveawaySlot : public platform::Behaviour<GiveawaySlot> {
 public:
  platform::Weak<platform::ui::Image> imgGiveaway;
  platform::Weak<platform::GameObject> addGiveawayIconObj;
  bool showsPick = true;

  // The button `name` at `pos` from the bottom left of `screen`.
  static GiveawaySlot* Build(const std::string& name, platform::GameObject* screen, platform::Vector2 pos,
                             bool showsPick);

  void OnClickedAddGiveaway();
  void Clear();

 private:
  void ShowPick(const std::shared_ptr<platform::render::Texture>& icon);
};

}  // namespace brisora
