/*
 * Runs the two ways a framed picture leaves the view, saving and sharing. A save hides the
 * controls, pauses automatic ads, starts a time-out and hands the box's rectangle to the module,
 * whose callback undoes all of this and reports the result. Sharing hides the controls too, but
 * leaves the ads to the share object, which fetches the picture back through GetTexture.
 */
#include "studio/capture/StudioScreenShot.h"

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "records/lobby/QuestEvents.h"

namespace brisora {

namespace {

void StopAutoAd(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->set_IsStopAutoPlayAd(stop);
}

}  // namespace

void StudioScreenShot::OnScreenShotMode() {
  StudioScreenShotModule* module = studioScreenShotModule.get();
  StudioCaptureBox* box = studioCaptureBox.get();
  if (saving_ || !module || !box) return;
  saving_ = true;
  timedOut_ = false;
  timeOut_ = StartCoroutine(TimeOut());
  SetUiObjects(false);
  StopAutoAd(true);
  // The coroutine runs on the module and may outlast this object, so the callback holds only a
  // weak reference.
  platform::Weak<StudioScreenShot> self(this);
  module->StartCoroutine(module->CRSaveScreenshot(
      [self](bool saved) {
        if (StudioScreenShot* me = self.get()) me->ScreenShotCallback(saved);
      },
      box->GetCaptureRect()));
}

platform::Routine StudioScreenShot::TimeOut() {
  co_await platform::WaitForSeconds(kTimeOutSeconds);
  FailScreenShot();
}

void StudioScreenShot::ScreenShotCallback(bool saved) {
  timeOut_.Stop();
  saving_ = false;
  SetUiObjects(true);
  StopAutoAd(false);
  if (saved) QuestEvents::CallQuestEvent(QuestGoalType::SAVE_STUDIO_PNG, 1);
  // After the time-out the player has had the failure notice already.
  if (!timedOut_) Notice(saved ? "studio_note_screenshot_success" : "studio_note_screenshot_fail");
}

// saving_ stays set, since the module is still working; new presses are ignored until its callback
// comes. A save that succeeds after 6 s still counts for the quest.
void StudioScreenShot::FailScreenShot() {
  timedOut_ = true;
  SetUiObjects(true);
  StopAutoAd(false);
  Notice("studio_note_screenshot_fail");
}

void StudioScreenShot::OnShare() {
  StudioShare* share = studioShare.get();
  // ShareTexture returns without calling back while a share is running, so this test must come
  // before the controls are hidden, or nothing would show them again.
  if (!share || share->IsSharing() || saving_) return;
  SetUiObjects(false);
  platform::Weak<StudioScreenShot> self(this);
  share->ShareTexture(
      [self] {
        if (StudioScreenShot* me = self.get()) me->SetUiObjects(true);
        QuestEvents::CallQuestEvent(QuestGoalType::SHARE_SCREENSHOT, 1);
      },
      this);
}

std::shared_ptr<platform::render::Texture> StudioScreenShot::GetTexture() const {
  StudioCaptureBox* box = studioCaptureBox.get();
  return box ? StudioScreenShotModule::Capture(box->GetCaptureRect()) : nullptr;
}

void StudioScreenShot::ShowBox(bool show) {
  for (platform::GameObject* go : {studioCaptureBox ? studioCaptureBox->gameObject() : nullptr,
                                   captureBoxScaler.get(), studioCaptureBoxSlide.get()})
    if (go) go->SetActive(show);
}

void StudioScreenShot::SetUiObjects(bool active) {
  for (auto& go : uiObjects)
    if (go) go->SetActive(active);
}

void StudioScreenShot::Notice(const char* key) {
  if (NoticeBar* bar = noticeBar.get()) bar->Notice(LanguageManager::TranslateLanguage(key));
}

}  // namespace brisora
