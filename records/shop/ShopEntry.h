#pragma once
// How another scene asks the shop what to show on entry, before it loads "Shop": the package page
// of a product code (0 for none), or the section of a currency. Kept per App; the shop takes each
// once. The lock keeps the currency buttons of other scenes from leaving (the tutorial sets it).

#include <optional>

#include "records/shop/CurrencyType.h"

namespace brisora {

class ShopEntry {
 public:
  static void SetOpenPackageId(int productCode);
  static int OpenPackageId();
  // The code asked for, then 0.
  static int TakeOpenPackageId();

  static void SetToCurrentShop(CurrencyType currency);
  // The currency asked for, then none.
  static std::optional<CurrencyType> TakeCurrentShop();

  static void SetLock(bool isLock);
  static bool IsLock();
};

}  // namespace brisora
