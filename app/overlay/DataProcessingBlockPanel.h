#pragma once
// The full-screen wait panel with a short text whose dots count up; the caller ends it.

#include "app/overlay/DataProcessingPanel.h"
#include "app/overlay/DataProcessingText.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class DataProcessingBlockPanel : public platform::Behaviour<DataProcessingBlockPanel, DataProcessingPanel> {
 public:
  platform::Weak<DataProcessingText> txtInfo;  // scene

  using DataProcessingPanel::CallDataProcessing;
  using DataProcessingPanel::DoneDataProcessing;
  void ActivePanel(bool b) override;
  void CallDataProcessing(std::string_view text) override;
  // Stops the text, switches the whole overlay off, then hides the panel.
  void DoneDataProcessing() override;
};

}  // namespace brisora
