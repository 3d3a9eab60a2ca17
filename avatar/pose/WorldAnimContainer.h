#pragma once
// The avatar animation table, read once per App on first use. A missing or unreadable resource
// is logged and gives no rows.

#include <vector>

#include "records/avatar/WorldAnimData.h"

namespace brisora {

class WorldAnimContainer {
 public:
  static constexpr const char* kResource = "Json/WorldAnimData";

  static bool IsInit();
  static const std::vector<WorldAnimData>& WorldAnimtDatas();
};

}  // namespace brisora
