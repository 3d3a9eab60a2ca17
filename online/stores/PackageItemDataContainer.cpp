/*
 * Keeps the package rows in a service of the current App and finds them by package code; before
 * Init the list is empty.
 */
#include "online/stores/PackageItemDataContainer.h"

#include <utility>

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Packages : platform::Service {
  std::vector<PackageItemData> rows;
  bool init = false;
};
Packages& State() { return platform::App::Current().services().GetOrCreate<Packages>(); }
}  // namespace

const std::vector<PackageItemData>& PackageItemDataContainer::PackageItemDatas() { return State().rows; }

bool PackageItemDataContainer::isInit() { return State().init; }

void PackageItemDataContainer::Init(std::vector<PackageItemData> rows) {
  Packages& s = State();
  // The flag decides, not the size of the list, so even an empty first list counts and shuts out
  // later ones. Rows seen through PackageItemDatas therefore stay the same after the first call.
  if (s.init) return;
  s.rows = std::move(rows);
  s.init = true;
}

std::vector<PackageItemData> PackageItemDataContainer::GetPackageItemData(int packageIndex) {
  std::vector<PackageItemData> list;
  for (const PackageItemData& row : State().rows)
    if (row.indexPackageItem == packageIndex) list.push_back(row);
  return list;
}

}  // namespace brisora
