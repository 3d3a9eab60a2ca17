#pragma once
// One stage of the progress panel: once the shown value passes `goalValue`, the next queued stage
// takes over with its text `info`.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct LoadingProcessData {
  int goalValue = 0;
  std::string info;

  LoadingProcessData() = default;
  LoadingProcessData(int goal, std::string text) : goalValue(goal), info(std::move(text)) {}
};

BRISORA_RECORD(LoadingProcessData, goalValue, info)

}  // namespace brisora
