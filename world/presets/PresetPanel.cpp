/*
 * Binds a costume to its cell and pushes picture and highlight into the cell's widgets.
 */
#include "world/presets/PresetPanel.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace brisora {

void PresetPanel::InitPanel(const PresetInfo& _info) {
  info = _info;
  SetPickPanel(false);
}

void PresetPanel::UpdatePreset() {
  platform::ui::Image* image = imgChar.get();
  if (!image || !thumbnail_) return;
  image->set_sprite(thumbnail_);
  // White clears any earlier tint, so the picture shows in its own colours.
  image->set_color(platform::Color::White());
}

void PresetPanel::SetPickPanel(bool _b) {
  if (platform::GameObject* p = pickPanel.get()) p->SetActive(_b);
}

}  // namespace brisora
