#pragma once
// The resale list of one category: the owned items with a sellable copy (rarity 2 and more; the
// accessories share one list, rarity 3 and more) in the pooled entries, the nothing-to-sell text
// when there are none. Listed again after each sale and on each showing.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterPartType.h"

namespace brisora {

class ResellControl;
class ResellPartIcon;

class ResellPartIconContainer : public platform::Behaviour<ResellPartIconContainer> {
 public:
  struct Row {
    int itemCode = 0;
    int sellable = 0;
  };

  ResellPartIconContainer() = default;
  ResellPartIconContainer(const ResellPartIconContainer& o)
      : Behaviour(o), resellControl(o.resellControl), resellPartIconPool(o.resellPartIconPool), noneItemText(o.noneItemText) {}

  platform::Weak<ResellControl> resellControl;                     // scene
  std::vector<platform::Weak<ResellPartIcon>> resellPartIconPool;  // scene
  platform::Weak<platform::GameObject> noneItemText;               // scene
  // The category listed now (the category buttons follow it).
  platform::Event<CharacterPartType> OnClickCartegoryButtonEvent;

  CharacterPartType nowType = CharacterPartType::HAIR_FRONT;
  bool isFirstEnable = true;

  // The sellable rows of a category, in type and code order.
  static std::vector<Row> Listed(CharacterPartType type);

  void Init();
  void SetPartType(CharacterPartType type);
  void SetCategory(CharacterPartType type);
  void Restore() { SetPartType(nowType); }

  void Start() override;
  void OnEnable() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Subscription sold_;
};

}  // namespace brisora
