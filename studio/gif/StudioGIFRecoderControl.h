#pragma once
// The GIF button's flow: the storage write permission (asked without holding the main loop), then
// `recodSec` seconds of the capture box recorded behind the loading layer, then the save. A press
// while it runs does nothing; a refusal or a failed save returns to idle.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "studio/capture/StudioCaptureBox.h"
#include "studio/gif/GifRecorder.h"

namespace brisora {

class StudioGIFRecoderControl : public platform::Behaviour<StudioGIFRecoderControl> {
 public:
  StudioGIFRecoderControl() = default;
  StudioGIFRecoderControl(const StudioGIFRecoderControl&) = delete;

  platform::Weak<GifRecorder> recorder;                   // scene
  platform::Weak<StudioCaptureBox> studioCaptureBox;      // scene
  platform::Weak<platform::GameObject> loadingCanvas;     // scene
  float recodSec = 3;                                      // scene

  bool IsRecoding() const { return isRecoding_; }
  void StartRecod();
  void StopRecode();

  void Start() override;

 private:
  platform::Routine Record();
  void Finish();

  bool isRecoding_ = false;
  platform::SubscriptionSet events_;
};

}  // namespace brisora
