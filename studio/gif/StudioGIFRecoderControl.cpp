/*
 * Runs one recording as a coroutine, from the permission question to the request to save, and
 * waits for the recorder's events to end it. isRecoding_ spans that whole time, while automatic
 * ads are held back only until StopRecode or a refusal. Both save results lead to Finish, which
 * makes the next press possible.
 */
#include "studio/gif/StudioGIFRecoderControl.h"

#include "app/ads/AdManager.h"
#include "platform/device/Permissions.h"

namespace brisora {

namespace device = platform::device;

namespace {

void StopAutoAd(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->set_IsStopAutoPlayAd(stop);
}

}  // namespace

void StudioGIFRecoderControl::Start() {
  if (GifRecorder* rec = recorder.get()) {
    events_ += rec->OnDoneFileSaveEvent.Subscribe(platform::Owner(this), [this] { Finish(); });
    events_ += rec->OnFailFileSaveEvent.Subscribe(platform::Owner(this), [this] { Finish(); });
  }
}

void StudioGIFRecoderControl::StartRecod() {
  if (isRecoding_ || !recorder || !studioCaptureBox) return;
  // Set before the coroutine starts, so a second press is turned away even while the permission
  // question is still open.
  isRecoding_ = true;
  StopAutoAd(true);
  StartCoroutine(Record());
}

platform::Routine StudioGIFRecoderControl::Record() {
  device::Permissions& permissions = device::Permissions::Of(app());
  if (!permissions.Has(device::kWriteStoragePermission)) {
    // The callback holds its own share of the answer, so the value outlives whichever side ends
    // first. Empty means not answered yet, which differs from false, a refusal.
    auto answer = std::make_shared<std::optional<bool>>();
    permissions.Request(device::kWriteStoragePermission, [answer](bool ok) { *answer = ok; });
    co_await platform::WaitUntil([&answer] { return answer->has_value(); });
    // No recording starts after a refusal, so no save event will call Finish; the ads and the flag
    // are put back here instead.
    if (!**answer) {
      StopAutoAd(false);
      isRecoding_ = false;
      co_return;
    }
  }
  if (platform::GameObject* loading = loadingCanvas.get()) loading->SetActive(true);
  recorder->StartRecord(studioCaptureBox->GetCaptureRect(), recodSec);
  co_await platform::WaitForSeconds(recodSec);
  StopRecode();
}

// Ads may play again as soon as saving begins, but isRecoding_ and the loading layer stay until a
// save event reaches Finish.
void StudioGIFRecoderControl::StopRecode() {
  StopAutoAd(false);
  if (GifRecorder* rec = recorder.get()) rec->StopToSave();
}

void StudioGIFRecoderControl::Finish() {
  isRecoding_ = false;
  if (platform::GameObject* loading = loadingCanvas.get()) loading->SetActive(false);
}

}  // namespace brisora
