/*
 * Routes static calls to the current App's manager and on to the first live panel of the requested
 * type. A call for processing switches the shared root on before it reaches the panel, while a
 * done call is only forwarded. Without a manager these calls do nothing.
 */
#include "app/overlay/DataProcessingPanelManager.h"

#include "platform/core/App.h"

namespace brisora {

DataProcessingPanelManager* DataProcessingPanelManager::Instance() {
  return platform::App::CurrentSingleton<DataProcessingPanelManager>();
}

void DataProcessingPanelManager::Awake() {
  // Claimed here and released in OnDestroy, which bounds the time Instance can find this manager.
  app().services().ClaimSingleton(this);
  for (auto& entry : dataProcessingPanels)
    if (DataProcessingPanel* p = entry.get()) p->InitDataProcessingPanel();
  // Runs after the panels have set themselves up, so the overlay starts hidden as a whole.
  SetRootActive(false);
}

void DataProcessingPanelManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void DataProcessingPanelManager::SetRootActive(bool b) {
  if (platform::GameObject* root = dataLoadingObj.get()) root->SetActive(b);
}

DataProcessingPanel* DataProcessingPanelManager::FindPanel(DataProcessingPanelType type) const {
  for (const auto& entry : dataProcessingPanels) {
    DataProcessingPanel* p = entry.get();
    // A progress panel destroys its own object when it ends. The pending checks pass over it in
    // the time before it is gone, when its entry may still resolve.
    if (p && !p->destroy_pending() && !p->gameObject()->destroy_pending() && p->type == type) return p;
  }
  return nullptr;
}

void DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType type, std::string_view text) {
  DataProcessingPanelManager* manager = Instance();
  if (!manager) return;
  // The root is the panels' parent, so it goes on before a panel shows itself.
  manager->SetRootActive(true);
  if (DataProcessingPanel* p = manager->FindPanel(type)) p->CallDataProcessing(text);
}

void DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType type, std::string_view text,
                                                    int percent) {
  DataProcessingPanelManager* manager = Instance();
  if (!manager) return;
  manager->SetRootActive(true);
  if (DataProcessingPanel* p = manager->FindPanel(type)) p->CallDataProcessing(text, percent);
}

void DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType type) {
  // The root is not touched here; the block panel switches it off itself through
  // ActiveProcessPanel.
  if (DataProcessingPanel* p = GetProcessingPanel(type)) p->DoneDataProcessing();
}

void DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType type, Action doneCallback) {
  // The panel decides when the callback runs: the progress panel holds it until its count reaches
  // 100. With no matching panel it does not run.
  if (DataProcessingPanel* p = GetProcessingPanel(type)) p->DoneDataProcessing(std::move(doneCallback));
}

DataProcessingPanel* DataProcessingPanelManager::GetProcessingPanel(DataProcessingPanelType type) {
  DataProcessingPanelManager* manager = Instance();
  return manager ? manager->FindPanel(type) : nullptr;
}

void DataProcessingPanelManager::ActiveProcessPanel(bool b) {
  if (DataProcessingPanelManager* manager = Instance()) manager->SetRootActive(b);
}

}  // namespace brisora
