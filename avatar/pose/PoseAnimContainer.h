#pragma once
// The pose animation table, shared by every PoseAnimManager of an App. A resource that cannot be
// read leaves the table unloaded; the next use tries again.

#include <vector>

#include "records/avatar/PoseAnimData.h"

namespace brisora {

class PoseAnimContainer {
 public:
  static constexpr const char* kResource = "Json/PoseAnimData";

  static void Init();
  static bool IsInit();
  static const std::vector<PoseAnimData>& PoseAnimtDatas();
};

}  // namespace brisora
