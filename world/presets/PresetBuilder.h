#pragma once
// Makes the costume presets' objects: the manager under the world root (with its scene view and the
// off-screen avatar that renders the costumes' pictures), the roulette popup on its own canvas,
// and the world's preset button. The world scene builder places the button with its controls.

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
}

namespace brisora {

class PresetManager;
class PresetMainPanel;
struct PresetSetting;

class PresetBuilder {
 public:
  static constexpr int kPopupOrder = 40;  // over the world's controls and chat
  static constexpr int kColumns = 3;

  // The manager, named after its class, under `root`; its popup has one cell per costume.
  static PresetManager* Build(platform::GameObject* root, const PresetSetting& setting);
  // The preset button "presetBtn" under `parent` at (x, y), centred there.
  static platform::ui::Button* BuildButton(PresetManager& manager, platform::GameObject* parent, float x, float y);

 private:
  static PresetMainPanel* BuildPopup(PresetManager& manager, int cells);
  static void BuildCells(PresetMainPanel& panel, platform::GameObject* grid, int cells);
  static void BuildFoot(PresetMainPanel& panel, platform::GameObject* window);
};

}  // namespace brisora
