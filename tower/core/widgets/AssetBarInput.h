#pragma once
// What the tower dialogs ask of the lobby's currency bar (the bar lives in the lobby's own folders):
// whether its buy buttons take presses, and its fade in or out. The bar reads `isTouchPossible`
// before a buy button acts; the lobby installs `fadeTopAsset` (capturing the bar weakly) and clears
// it when the bar goes. Per App; a scene without the bar leaves both unused.

#include <functional>

#include "platform/core/App.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

struct AssetBarInput : platform::Service {
  bool isTouchPossible = true;
  std::function<void(bool isActive, float duration)> fadeTopAsset;

  static AssetBarInput& Of(platform::App& app = platform::App::Current()) {
    return app.services().GetOrCreate<AssetBarInput>();
  }
  static void SetTouchPossible(bool possible) { Of().isTouchPossible = possible; }
  // S_LobbyUIController.ControlActiveTopAssetImage: every graphic of the bar to alpha 1 or 0.
  static void FadeTopAsset(bool isActive, float duration) {
    if (const auto& fade = Of().fadeTopAsset) fade(isActive, duration);
  }
};

}  // namespace brisora
