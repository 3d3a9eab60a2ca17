#pragma once
// The two sounds of the room windows: the click of a button and the world popup's opening.

namespace brisora {

struct RoomSounds {
  static void Click();
  static void WorldPopUp();
};

}  // namespace brisora
