#pragma once
// One cell of the costume roulette: the costume it stands for, its picture and the highlight the
// roulette moves over the cells.

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "world/presets/PresetInfo.h"

namespace platform::render {
class Sprite;
}

namespace brisora {

class PresetPanel : public platform::Behaviour<PresetPanel> {
 public:
  PresetInfo info;
  platform::Weak<platform::ui::Image> imgChar;
  platform::Weak<platform::ui::RectTransform> rectTr;
  platform::Weak<platform::GameObject> pickPanel;

  // Binds the costume, highlight off.
  void InitPanel(const PresetInfo& _info);
  // Shows the costume's picture (none until one was rendered).
  void UpdatePreset();
  void SetPickPanel(bool _b);
  bool picked() const { return pickPanel && pickPanel->activeSelf(); }
  void set_thumbnail(std::shared_ptr<platform::render::Sprite> s) { thumbnail_ = std::move(s); }

 private:
  std::shared_ptr<platform::render::Sprite> thumbnail_;
};

}  // namespace brisora
