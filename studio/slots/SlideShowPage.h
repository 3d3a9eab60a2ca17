#pragma once
// The slideshow of the save slots: "#n" over each slot's preview (or the none text for an empty
// slot), arrows that wrap from #20 to #1 and back, and automatic play every second. Each slot's
// picture is decoded once while the page exists.

#include <array>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "studio/slots/StudioSlotDataContainer.h"

namespace brisora {

class SlideShowPage : public platform::Behaviour<SlideShowPage> {
 public:
  SlideShowPage() = default;
  SlideShowPage(const SlideShowPage&) = delete;

  static constexpr float kAutoPlaySeconds = 1;

  platform::Weak<platform::ui::RawImage> previewImage;                                   // scene
  platform::Weak<platform::ui::Label> indexText;                                        // scene
  platform::Weak<platform::GameObject> nextButton, previousButton, noneText, autoPlayButton,
      autoPlayStopButton;                                                               // scene
  const StudioSlotDataContainer* slots = nullptr;                                       // scene

  int NowIndex() const { return nowIndex_; }
  void Open();
  void NextSlide();
  void PreviousSlide();
  void StartSlideShow();
  void StopSlideShow();

  void OnDisable() override { StopSlideShow(); }

 private:
  void ShowSlide(int index);
  void SetArrows();
  platform::Routine AutoPlay();

  int nowIndex_ = 0;
  std::array<std::shared_ptr<platform::render::Texture>, StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT> cache_;
  std::array<bool, StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT> cached_{};
  platform::RoutineHandle autoPlay_;
};

}  // namespace brisora
