#pragma once
// The blocking and progress overlay, addressed by panel type. The scene gives the manager the
// overlay root (`dataLoadingObj`) and its panels; a request goes to the first live panel of the
// asked type. Panels are held by weak handles: a panel whose object is gone (the progress panel
// removes itself at its end) is "none": a call for it then only switches the root on.
// The static calls reach the current App's registered manager; without one they do nothing.

#include <functional>
#include <string_view>
#include <vector>

#include "app/overlay/DataProcessingPanel.h"
#include "app/overlay/DataProcessingPanelType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class DataProcessingPanelManager : public platform::Behaviour<DataProcessingPanelManager> {
 public:
  using Action = std::function<void()>;

  platform::Weak<platform::GameObject> dataLoadingObj;                  // scene
  std::vector<platform::Weak<DataProcessingPanel>> dataProcessingPanels;  // scene, in scene order

  static DataProcessingPanelManager* Instance();

  static void CallDataProcessing(DataProcessingPanelType type, std::string_view text);
  static void CallDataProcessing(DataProcessingPanelType type, std::string_view text, int percent);
  static void DoneProcessingData(DataProcessingPanelType type);
  static void DoneProcessingData(DataProcessingPanelType type, Action doneCallback);
  static DataProcessingPanel* GetProcessingPanel(DataProcessingPanelType type);
  static void ActiveProcessPanel(bool b);

  // The first live panel of `type`, or null.
  DataProcessingPanel* FindPanel(DataProcessingPanelType type) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetRootActive(bool b);
};

}  // namespace brisora
