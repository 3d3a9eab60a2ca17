#pragma once
// Base of the overlay panels: a component on its own object, found by the manager by `type`.
// Every operation does nothing unless the panel kind overrides it.

#include <functional>
#include <string_view>

#include "app/overlay/DataProcessingPanelType.h"
#include "platform/core/Component.h"

namespace brisora {

class DataProcessingPanel : public platform::Component {
 public:
  using Action = std::function<void()>;

  DataProcessingPanelType type = DataProcessingPanelType::BLOCK;  // scene

  virtual void InitDataProcessingPanel() {}
  virtual void ActivePanel(bool b) {}
  virtual void CallDataProcessing(std::string_view text) {}
  virtual void CallDataProcessing(std::string_view text, int percent) {}
  virtual void DoneDataProcessing() {}
  virtual void DoneDataProcessing(Action doneCallback) {}
};

const char* DataProcessingPanelTypeName(DataProcessingPanelType t);

}  // namespace brisora
