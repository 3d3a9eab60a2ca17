#pragma once
// The title's loading panel: counts a percentage up through queued stages, showing the current
// stage's text and a growing cluster of hearts. Once the caller has asked for the end and the
// value has reached 100 it runs the end action (once) and removes its own object; from then on
// it takes no more calls.

#include <string_view>
#include <vector>

#include "app/overlay/DataProcessingPanel.h"
#include "app/overlay/DataProcessingText.h"
#include "app/overlay/LoadingHeartMgr.h"
#include "app/overlay/LoadingProcessData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class DataProcessingLoadingProgressPanel
    : public platform::Behaviour<DataProcessingLoadingProgressPanel, DataProcessingPanel> {
 public:
  platform::Weak<platform::ui::Label> txtPercentNum;  // scene
  platform::Weak<DataProcessingText> txtInfo;         // scene
  platform::Weak<platform::ui::Image> percentImage;   // scene: fill fraction
  platform::Weak<platform::GameObject> touchTextObj;  // scene
  platform::Weak<LoadingHeartMgr> heartMgr;           // scene
  float processSpeed = 60;                            // scene: percent per second

  platform::RoutineHandle processPercentCor;
  bool runStarted = false;  // set by the first call of a run, never cleared
  float curPercentValue = 0;
  float targetPercentValue = 0;
  std::vector<LoadingProcessData> loadingProcessDataList;
  int curLoadingProcessDataidx = 0;
  LoadingProcessData curLoadingProcessData;
  bool speedUp = false;
  bool readyToDone = false;
  Action doneCallback;

  using DataProcessingPanel::CallDataProcessing;
  using DataProcessingPanel::DoneDataProcessing;
  void InitDataProcessingPanel() override;
  void ActivePanel(bool b) override;
  void CallDataProcessing(std::string_view text, int percent) override;
  void DoneDataProcessing(Action doneCallback) override;

  bool ended() const { return ended_; }

 private:
  platform::Routine ProcessPercent();
  // One frame of the run; true once the end sequence has run.
  bool Step(float dt);
  void SetPercentText(int value);
  void End();

  int shownPercent_ = -1;
  bool ended_ = false;
};

}  // namespace brisora
