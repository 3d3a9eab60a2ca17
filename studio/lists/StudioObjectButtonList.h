#pragma once
// The object list: one button per catalogue entry of the kind shown, from index 0 up to the pool's
// size; a missing entry hides its button, except the gallery entry (index 0 of backgrounds and
// stickers), which is always offered.

#include <vector>

#include "studio/lists/StudioObjectButton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

class StudioObjectButtonList : public platform::Behaviour<StudioObjectButtonList> {
 public:
  StudioObjectButtonList() = default;
  StudioObjectButtonList(const StudioObjectButtonList&) = delete;

  std::vector<platform::Weak<StudioObjectButton>> buttonPools;  // scene
  platform::Weak<platform::ui::ScrollRect> studiObjectScroll;   // scene
  StudioObjectType nowType = StudioObjectType::BACKGROUND;

  void Init() { SetBackgroundType(); }
  void SetBackgroundType() { SetListType(StudioObjectType::BACKGROUND); }
  void SetStickerType() { SetListType(StudioObjectType::STICKER); }
  void SetSpeechBubbleType() { SetListType(StudioObjectType::SPEECH_BUBBLE); }
  void SetFrameType() { SetListType(StudioObjectType::FRAME); }
  void SetListType(StudioObjectType type);
  int ShownCount() const;
};

}  // namespace brisora
