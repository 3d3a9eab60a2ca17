#pragma once
// The avatar animation table, read once per App on first use. A missing or unreadable resource
// is logged and gives no rows. Rows and the lists below live as long as the App.

#include <string_view>
#include <vector>

#include "records/avatar/WorldAnimData.h"

namespace brisora {

class WorldAnimContainer {
 public:
  static constexpr const char* kResource = "Json/WorldAnimData";

  static bool IsInit();
  static const std::vector<WorldAnimData>& WorldAnimtDatas();
  // The first row with that (non-empty) name, else null.
  static const WorldAnimData* GetWorldAnimData(std::string_view name);
  // The rows with isAutoPlay, in table order (built once).
  static const std::vector<const WorldAnimData*>& GetWorldAnimDataListAutoPlay();
};

}  // namespace brisora
