#pragma once
// An item of a package.

namespace brisora {

struct PackageItemData {
  int indexPackageItem = 0;
  int item = 0;
};

}  // namespace brisora
