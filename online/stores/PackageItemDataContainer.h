#pragma once
// The contents of the packages of the current App: the first list handed over is kept.

#include <vector>

#include "records/online/PackageItemData.h"

namespace brisora {

class PackageItemDataContainer {
 public:
  static const std::vector<PackageItemData>& PackageItemDatas();
  static bool isInit();
  // Keeps the first list it is given; later calls change nothing.
  static void Init(std::vector<PackageItemData> rows);
  // The rows of that package, in table order.
  static std::vector<PackageItemData> GetPackageItemData(int packageIndex);
};

}  // namespace brisora
