#pragma once
// The effect sounds the online screens play (the click of the sign-in buttons). The app's sound
// manager installs its player here; until then nothing is played.

#include <functional>
#include <string_view>

namespace brisora {

class OnlineSounds {
 public:
  static void Install(std::function<void(std::string_view soundName)> play);
  static void Click();
};

}  // namespace brisora
