#pragma once
// The blocking and progress overlay, addressed by panel type. (First version: records the calls in
// the trace; the progress panel reaches 100 % at once and then runs the done callback.)

#include <functional>
#include <string_view>

#include "app/overlay/DataProcessingPanelType.h"

namespace brisora {

class DataProcessingPanelManager {
 public:
  using Action = std::function<void()>;

  static void CallDataProcessing(DataProcessingPanelType type, std::string_view text);
  static void CallDataProcessing(DataProcessingPanelType type, std::string_view text, int percent);
  static void DoneProcessingData(DataProcessingPanelType type);
  static void DoneProcessingData(DataProcessingPanelType type, Action doneCallback);
  static void ActiveProcessPanel(bool b);
};

}  // namespace brisora
