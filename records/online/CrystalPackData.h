#pragma once
// A crystal pack of the shop catalogue (bought by in-app purchase).

#include <string>

namespace brisora {

struct CrystalPackData {
  int count = 0;
  std::string name = "count_";
};

}  // namespace brisora
