#pragma once
// One package the lobby advertises: its title, the store product that prices it and the shop's
// package page it leads to.

#include <string>

namespace brisora {

struct DisplayPackageData {
  std::string titleTextKey;
  std::string productId;
  int targetPackage = 0;
};

}  // namespace brisora
