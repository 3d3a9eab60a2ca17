#include "app/overlay/DataProcessingPanelManager.h"

#include <string>

#include "platform/core/App.h"

namespace brisora {

namespace {
const char* Name(DataProcessingPanelType t) {
  return t == DataProcessingPanelType::BLOCK ? "BLOCK" : "LOAING_PROGRESS";
}
}  // namespace

void DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType type, std::string_view text) {
  platform::Trace::Write("panel", std::string(Name(type)) + " \"" + std::string(text) + "\"");
}

void DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType type, std::string_view text,
                                                    int percent) {
  platform::Trace::Write("panel", std::string(Name(type)) + " \"" + std::string(text) + "\" " +
                                      std::to_string(percent) + "%");
}

void DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType type) {
  platform::Trace::Write("panel", std::string(Name(type)) + " done");
}

void DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType type, Action doneCallback) {
  DoneProcessingData(type);
  if (type == DataProcessingPanelType::LOAING_PROGRESS && doneCallback) doneCallback();
}

void DataProcessingPanelManager::ActiveProcessPanel(bool b) {}

}  // namespace brisora
