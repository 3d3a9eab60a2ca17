/*
 * Shows the wait panel with its running text until the caller reports the end, when the text, the
 * shared overlay root and the panel are all switched off.
 */
#include "app/overlay/DataProcessingBlockPanel.h"

#include <string>

#include "app/overlay/DataProcessingPanelManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

void DataProcessingBlockPanel::ActivePanel(bool b) { gameObject()->SetActive(b); }

void DataProcessingBlockPanel::CallDataProcessing(std::string_view text) {
  platform::Trace::Write("panel", "BLOCK \"" + std::string(text) + "\"");
  ActivePanel(true);
  if (auto* info = txtInfo.get()) info->StartDataProcessing(text);
}

void DataProcessingBlockPanel::DoneDataProcessing() {
  platform::Trace::Write("panel", "BLOCK done");
  if (auto* info = txtInfo.get()) info->DoneProcessingData();
  // This hides the manager's root, so any other panel under it disappears as well.
  DataProcessingPanelManager::ActiveProcessPanel(false);
  ActivePanel(false);
}

}  // namespace brisora
