#pragma once
// The block games' panel motions: a panel opens by growing upwards to full height with an out-back
// ease and closes by shrinking to nothing with an in-back ease (running tweens stop first); a
// text is punched by a tenth on each axis. A panel that closes with `deactivate` is switched off
// when the shrink ends; one that opens is switched on first.

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace brisora {

class PanelMotion {
 public:
  static void ShowY(platform::GameObject* panel, bool shown, float seconds, bool deactivate = false);
  static void Punch(platform::Transform& text, float seconds = 0.2f, int vibrato = 1);
};

}  // namespace brisora
