/*
 * Holds the shop's entry requests in one service of the current App, so that one scene can set
 * them and the shop can read them after the scene change.
 */
#include "records/shop/ShopEntry.h"

#include <utility>

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Entry : platform::Service {
  int openPackageId = 0;
  // Optional rather than a zero default, since CRYSTAL is itself 0.
  std::optional<CurrencyType> currency;
  bool isLock = false;
};
Entry& Current() { return platform::App::Current().services().GetOrCreate<Entry>(); }
}  // namespace

void ShopEntry::SetOpenPackageId(int productCode) { Current().openPackageId = productCode; }
int ShopEntry::OpenPackageId() { return Current().openPackageId; }

int ShopEntry::TakeOpenPackageId() { return std::exchange(Current().openPackageId, 0); }

void ShopEntry::SetToCurrentShop(CurrencyType currency) { Current().currency = currency; }
std::optional<CurrencyType> ShopEntry::TakeCurrentShop() { return std::exchange(Current().currency, std::nullopt); }

// Taking a request leaves the lock as it is.
void ShopEntry::SetLock(bool isLock) { Current().isLock = isLock; }
bool ShopEntry::IsLock() { return Current().isLock; }

}  // namespace brisora
