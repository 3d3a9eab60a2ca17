#pragma once
// The GIF progress display: "studio_gif_capture" while frames are captured, then "studio_gif_save"
// with the whole percent saved; it hides itself once the file is saved (or the save failed).

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "studio/gif/GifRecorder.h"

namespace brisora {

class StudioGIFProgress : public platform::Behaviour<StudioGIFProgress> {
 public:
  StudioGIFProgress() = default;
  StudioGIFProgress(const StudioGIFProgress&) = delete;

  platform::Weak<platform::ui::Label> progressText;  // scene
  platform::Weak<GifRecorder> record;                // scene

  // The saving text for a progress in percent (37.9 shows 37).
  static std::string SaveText(float percent);

  void Start() override;
  void OnEnable() override {
    isDone_ = false;
    isCapture_ = true;
    shownPercent_ = -1;
  }
  void Update() override;

 private:
  bool isCapture_ = true, isDone_ = false;
  static constexpr int kCaptureShown = -2;
  int shownPercent_ = -1;
  platform::SubscriptionSet events_;
};

}  // namespace brisora
