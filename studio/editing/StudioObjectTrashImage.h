#pragma once
// The trash area. A press that grabs the selected object arms it 0.1 s later: it shows and takes
// the pointer. The pointer over it lights it; leaving puts it out 0.1 s later (entering again
// meanwhile does not cancel that). On the release it deletes the selected object when the
// pointer is over it, and disarms either way (an arming still pending is cancelled).

#include <memory>

#include "studio/editing/StudioObjectScaler.h"
#include "studio/editing/StudioObjectUIMouse.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"

namespace brisora {

class StudioObjectTrashImage : public platform::Behaviour<StudioObjectTrashImage>,
                               public platform::ui::IPointerEnterHandler,
                               public platform::ui::IPointerExitHandler {
 public:
  StudioObjectTrashImage() = default;
  StudioObjectTrashImage(const StudioObjectTrashImage&) = delete;

  static constexpr float kDelay = 0.1f;

  platform::Weak<platform::ui::Image> castImage;      // scene
  platform::Weak<platform::ui::Image> trashBgImage;   // scene
  std::shared_ptr<platform::render::Sprite> disableSprite, ableSprite;  // scene
  platform::Weak<StudioObjectUIMouse> studioObjectUIMouse;  // scene
  platform::Weak<StudioObjectScaler> studioObjectScaler;    // scene
  bool isEnter = false;
  bool isExitInvoke = false;

  bool IsArmed() const { return armed_; }

  void OnPointerEnter(platform::ui::PointerEventData& e) override;
  void OnPointerExit(platform::ui::PointerEventData& e) override;
  void Update() override;
  void LateUpdate() override;

 private:
  platform::Routine Arm();
  platform::Routine Exit();
  void Disarm();
  void ShowSprite(bool able);

  bool armed_ = false;
};

}  // namespace brisora
