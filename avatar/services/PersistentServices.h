#pragma once
// Builds the app-wide services under the persistent root: sound, the backend and the room manager,
// photos, analytics, the popups, the blocking overlay, effects, ads, the item icons and the
// item-received popup, and the display's quality and frame-rate setters and the quit question on a
// child "Display".
// The composition root calls it for the game's root; tests call it for an App without the rest of
// the game.

namespace platform {
class GameObject;
}

namespace brisora {

class PersistentServices {
 public:
  static void Build(platform::GameObject* root);
  // Routes the online services' events to the analytics and their sounds to the sound manager
  // (once per App, before its backend signs in).
  static void ConnectOnline();
};

}  // namespace brisora
