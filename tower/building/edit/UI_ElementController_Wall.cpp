/*
 * Collects the known kinds from the owned counts and reloads the view. It listens to no events, so
 * a later change in ownership shows after another UpdateList.
 */
#include "tower/building/edit/UI_ElementController_Wall.h"

namespace brisora {

void UI_ElementController_Wall::BindView() {
  rows.itemData = &itemData;
  rows.itemCountData = &itemCountData;
  rows.Bind(this);
}

void UI_ElementController_Wall::Start() { UpdateList(); }

void UI_ElementController_Wall::UpdateList() {
  BindView();  // the list may be filled before its first frame
  itemData.clear();
  // Without a getter or a map, the list stays empty.
  if (const std::map<int, int>* have = owned ? owned() : nullptr)
    for (const auto& [id, count] : *have)
      if (const C_ItemStaticInfo* kind = kinds ? kinds(id) : nullptr) itemData.push_back(kind);
  rows.Reload();
}

}  // namespace brisora
