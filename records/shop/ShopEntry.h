#pragma once
// How another scene asks the shop what to show on entry, before it loads "Shop": the package page
// of a product code (0 for none). Kept per App; the shop takes it once.

namespace brisora {

class ShopEntry {
 public:
  static void SetOpenPackageId(int productCode);
  static int OpenPackageId();
  // The code asked for, then 0.
  static int TakeOpenPackageId();
};

}  // namespace brisora
