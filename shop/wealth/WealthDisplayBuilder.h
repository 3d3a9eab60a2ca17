#pragma once
// Builds the currency display: the UI root "UIManager" under the persistent root, holding the
// manager "WealthUIManager" on its own top canvas with the three icon templates, and the
// counters a scene places ("CoinUIPanel", "CrystalUIPanel", "HeartUIPanel", each with its icon
// "<kind>Image" and label "<kind>Text").

namespace platform {
class GameObject;
}

namespace brisora {

class UIManager;
class WealthContainerPanel;

// Where the counters stand: their centres' offsets from the top centre of the screen. The default
// takes the two top corners below the banner; a heart counter stands between them. `eachCounter`,
// when set, is given each counter before the counter's own components (which hide it at start).
struct WealthCounterRow {
  float top = -150;
  float coinX = -370;
  float crystalX = 370;
  void (*eachCounter)(platform::GameObject*) = nullptr;
};

class WealthDisplayBuilder {
 public:
  static constexpr int kIconCanvasOrder = 900;
  static constexpr int kCountersOrder = 50;

  static UIManager* BuildUIRoot(platform::GameObject* persistentRoot);
  // Counters for coins and crystals across the top of `canvas` (below the banner), kept shown
  // when `always`; a heart counter only with `withHeart`. `order` is the counters' canvas order: a
  // scene whose popups must cover them passes one below its popups' canvas.
  static WealthContainerPanel* AddCounters(platform::GameObject* canvas, bool always, bool withHeart = false,
                                           int order = kCountersOrder, const WealthCounterRow& row = {});
};

}  // namespace brisora
