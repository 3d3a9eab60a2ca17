#pragma once
// The list of every furniture kind the player owns, on a recycling list view with the furniture
// list's rows: one row per kind of the inventory's owned counts, in id order. Its count map is
// never filled, so each row shows 0. The rows make nothing when tapped.

#include <map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "tower/building/edit/FurnitureRowSource.h"
#include "tower/building/edit/FurnitureStock.h"

namespace brisora {

class UI_ElementController_Wall : public platform::Behaviour<UI_ElementController_Wall> {
 public:
  std::map<int, int> itemCountData;
  std::vector<const C_ItemStaticInfo*> itemData;
  // The view, the row template and how rows look.
  FurnitureRowSource rows;
  FurnitureStock::Kinds kinds;
  // The owned pieces by kind (the inventory's haveItemCount).
  std::function<const std::map<int, int>*()> owned;

  // The rows again from the owned kinds, shown from the view's start.
  void UpdateList();

  void Start() override;

 private:
  void BindView();
};

}  // namespace brisora
