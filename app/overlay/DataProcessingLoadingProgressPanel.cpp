/*
 * Moves a shown percentage towards a target, one Step per frame, in a coroutine. The first
 * CallDataProcessing starts the run; later ones queue a stage, set a new target and speed the
 * count up. DoneDataProcessing only records the request and its callback, and Step calls End once
 * the value has also reached 100.
 */
#include "app/overlay/DataProcessingLoadingProgressPanel.h"

#include <cmath>
#include <string>

#include "platform/core/App.h"
#include "platform/core/Time.h"

namespace brisora {

void DataProcessingLoadingProgressPanel::InitDataProcessingPanel() {
  ActivePanel(false);
  if (auto* hearts = heartMgr.get()) hearts->InitLoadingHearMgr();
}

void DataProcessingLoadingProgressPanel::ActivePanel(bool b) { gameObject()->SetActive(b); }

void DataProcessingLoadingProgressPanel::CallDataProcessing(std::string_view text, int percent) {
  if (ended_) return;
  platform::Trace::Write("panel", "LOAING_PROGRESS \"" + std::string(text) + "\" " + std::to_string(percent) + "%");
  ActivePanel(true);
  if (auto* touch = touchTextObj.get()) touch->SetActive(false);
  if (auto* info = txtInfo.get()) info->gameObject()->SetActive(true);
  targetPercentValue = static_cast<float>(percent);
  // A run is under way, so the stage joins the queue and the value goes on from where it is
  // instead of restarting at 0.
  if (runStarted) {
    loadingProcessDataList.emplace_back(percent, std::string(text));
    speedUp = true;
    return;
  }
  loadingProcessDataList.clear();
  loadingProcessDataList.emplace_back(percent, std::string(text));
  curLoadingProcessDataidx = 0;
  curLoadingProcessData = loadingProcessDataList[0];
  speedUp = false;
  curPercentValue = 0;
  if (auto* info = txtInfo.get()) info->StartDataProcessing(text);
  runStarted = true;
  processPercentCor = StartCoroutine(ProcessPercent());
}

void DataProcessingLoadingProgressPanel::DoneDataProcessing(Action callback) {
  if (ended_) return;
  // Only noted here; a second call before the end replaces the first callback.
  readyToDone = true;
  doneCallback = std::move(callback);
}

platform::Routine DataProcessingLoadingProgressPanel::ProcessPercent() {
  co_await platform::NextFrame{};
  while (!Step(platform::Time::deltaTime())) co_await platform::NextFrame{};
}

void DataProcessingLoadingProgressPanel::SetPercentText(int value) {
  if (value == shownPercent_) return;  // the label already reads so; no text rebuilt per frame
  shownPercent_ = value;
  if (auto* label = txtPercentNum.get()) label->set_text(std::to_string(value) + "%");
}

bool DataProcessingLoadingProgressPanel::Step(float dt) {
  // Taken before the value advances, so the number trails the bar by one step. A value of 41.2
  // shows as 42% and asks for heart step 14.
  const int a = static_cast<int>(std::ceil(curPercentValue));
  // Equality still advances, so the value ends just past its target. The stage test below needs
  // that: with a goal of 30, a value of exactly 30 does not move on to the next stage, but 31
  // does.
  if (curPercentValue <= targetPercentValue) {
    curPercentValue += dt * processSpeed * (speedUp ? 3.0f : 1.0f);
    if (auto* bar = percentImage.get()) bar->set_fillAmount(curPercentValue / 100.0f);
    SetPercentText(a);
  } else {
    speedUp = false;
  }
  if (auto* hearts = heartMgr.get()) hearts->PlayHeartEffect(a / 3);
  // At most one stage is taken per frame, and the last one stays on show.
  if (curPercentValue > static_cast<float>(curLoadingProcessData.goalValue) &&
      curLoadingProcessDataidx + 1 < static_cast<int>(loadingProcessDataList.size())) {
    curLoadingProcessData = loadingProcessDataList[++curLoadingProcessDataidx];
    if (auto* info = txtInfo.get()) info->StartDataProcessing(curLoadingProcessData.info);
  }
  if (curPercentValue < 100) return false;
  // The value can overshoot 100, so the label is set to exactly 100 while waiting for the caller.
  SetPercentText(100);
  if (!readyToDone) return false;
  End();
  return true;
}

void DataProcessingLoadingProgressPanel::End() {
  // Set first, so that calls made from the callback return at once.
  ended_ = true;
  platform::Trace::Write("panel", "LOAING_PROGRESS done");
  if (auto* touch = touchTextObj.get()) touch->SetActive(true);
  if (auto* info = txtInfo.get()) {
    info->DoneProcessingData();
    info->gameObject()->SetActive(false);
  }
  if (auto* hearts = heartMgr.get()) hearts->StopEffect();
  // Moved out before it runs, so the member is already clear during the call.
  Action callback = std::move(doneCallback);  // runs at most once
  doneCallback = nullptr;
  readyToDone = false;
  if (callback) callback();
  ActivePanel(false);
  platform::Destroy(gameObject());
}

}  // namespace brisora
