/*
 * Fills the data manager's item tables from a furniture catalogue, then builds the store window
 * and its gain popup under the scene's popup object. The tables are replaced first, so they are
 * filled even when that object is not found and no window is made.
 */
#include "tower/building/store/FurnitureStoreBuilder.h"

#include <set>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "tower/building/store/UI_PopUp_Furniture.h"
#include "tower/building/store/UI_PopUp_GainFurniture.h"
#include "tower/core/data/M_DataManager.h"

namespace brisora {

void FurnitureStoreBuilder::Build() {
  FurnitureCatalog catalog;
  catalog.Load();
  Build(catalog);
}

void FurnitureStoreBuilder::Build(const FurnitureCatalog& catalog) {
  platform::App& app = platform::App::Current();
  if (auto* data = app.FindObjectOfType<M_DataManager>(true)) {
    data->itemData = catalog.StaticInfo();
    data->SetItemData();  // a manager already started has built its tables: fill them now
  }
  platform::GameObject* popUps = platform::GameObject::Find(kPopUps);
  if (!popUps) {
    platform::Log::Error("furniture store: the scene has no \"TowerPopUps\"");
    return;
  }
  // The set drops repeated brands and sorts by enum value: entries of brands 2, 0, 2 give the tabs
  // 0, 2.
  std::set<int> brands;
  for (const auto& [id, entry] : catalog.entries()) brands.insert(static_cast<int>(entry.info.brandType));
  std::vector<BrandType> order;
  for (int b : brands) order.push_back(static_cast<BrandType>(b));
  UI_PopUp_Furniture* store = UI_PopUp_Furniture::Build(popUps, order);
  UI_PopUp_GainFurniture* gain = UI_PopUp_GainFurniture::Build(popUps);
  store->transform().SetSiblingIndex(0);
  gain->transform().SetSiblingIndex(1);
}

}  // namespace brisora
