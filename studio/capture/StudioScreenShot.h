#pragma once
// The screenshot view's controller: saves the capture box's picture to the gallery (with a 5 s
// time-out) or shares it, hiding the view's controls meanwhile. A press while a save runs does
// nothing; a refused permission or a failed write reports failure and counts no quest, and a save
// that ends after its time-out shows no second notice.

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Texture.h"
#include "studio/capture/StudioCaptureBox.h"
#include "studio/capture/StudioScreenShotModule.h"
#include "studio/capture/StudioShare.h"
#include "studio/lists/NoticeBar.h"

namespace brisora {

class StudioScreenShot : public platform::Behaviour<StudioScreenShot> {
 public:
  StudioScreenShot() = default;
  StudioScreenShot(const StudioScreenShot&) = delete;

  static constexpr float kTimeOutSeconds = 5;

  std::vector<platform::Weak<platform::GameObject>> uiObjects;                    // scene
  platform::Weak<NoticeBar> noticeBar;                                            // scene
  platform::Weak<StudioCaptureBox> studioCaptureBox;                              // scene
  platform::Weak<platform::GameObject> studioCaptureBoxSlide, captureBoxScaler;   // scene
  platform::Weak<StudioShare> studioShare;                                        // scene
  platform::Weak<StudioScreenShotModule> studioScreenShotModule;                  // scene

  bool IsSaving() const { return saving_; }
  void OnScreenShotMode();
  void OnShare();
  void SetFullScreen() { ShowBox(false); }
  void SetSqureScreen() { ShowBox(true); }
  std::shared_ptr<platform::render::Texture> GetTexture() const;

 private:
  void ShowBox(bool show);
  void SetUiObjects(bool active);
  void ScreenShotCallback(bool saved);
  void FailScreenShot();
  void Notice(const char* key);
  platform::Routine TimeOut();

  bool saving_ = false, timedOut_ = false;
  platform::RoutineHandle timeOut_;
};

}  // namespace brisora
