#pragma once
// The lobby's two interface sounds, played when the sound service exists.

namespace brisora {

class LobbySound {
 public:
  static void Click();
  static void PopUp();
};

}  // namespace brisora
