#include "records/shop/ShopEntry.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Entry : platform::Service {
  int openPackageId = 0;
};
Entry& Current() { return platform::App::Current().services().GetOrCreate<Entry>(); }
}  // namespace

void ShopEntry::SetOpenPackageId(int productCode) { Current().openPackageId = productCode; }
int ShopEntry::OpenPackageId() { return Current().openPackageId; }

int ShopEntry::TakeOpenPackageId() {
  const int code = Current().openPackageId;
  Current().openPackageId = 0;
  return code;
}

}  // namespace brisora
