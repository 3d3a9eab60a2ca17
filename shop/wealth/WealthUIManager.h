#pragma once
// The currency display of every screen (on the persistent UI root). A gain bursts icons out around
// where it happened; each flies to its counter and adds its value there, and when the last icon of
// a kind has arrived the counters of that kind show the player's true total. Icons are pooled per
// kind and made from the kind's template only when every pooled one is in flight. A scene change
// recalls the icons in flight and counts them out, so the end of their effect still comes.

#include <array>
#include <vector>

#include "app/display/WealthDisplay.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "records/shop/WealthType.h"

namespace brisora {

class WealthContainerPanel;
class WealthUI;
class WealthUIPanel;

class WealthUIManager : public platform::Behaviour<WealthUIManager, WealthDisplay> {
 public:
  static constexpr float kCountUpStep = 0.1f;

  static WealthUIManager* Instance();

  WealthUIManager() = default;
  WealthUIManager(const WealthUIManager& o);

  platform::Weak<WealthUI> coinUI, crystalUI, heartlUI;  // scene: the icon templates
  float randomRoundRadius = 160;                          // scene: scatter radius of the first leg
  // Raised with the kind when an effect starts and when its last icon has arrived.
  platform::Event<WealthType> startWealthEffectCallback, endWeathEffectCallback;

  bool initialised() const { return initialised_; }
  int curSpawnCoin() const { return onTheWay_[0]; }
  int curSpawnCrystal() const { return onTheWay_[1]; }
  int curSpawnHeart() const { return onTheWay_[2]; }
  WealthUIPanel* CoinUIPanel() const;
  WealthUIPanel* CrystalUIPanel() const;
  WealthUIPanel* HeartlUIPanel() const;
  WealthContainerPanel* ContainerPanel() const { return containerPanel_.get(); }
  // The icons made so far of a kind (in flight or not).
  size_t PoolSize(WealthType type) const;

  void InitWealthMgr() override;
  void Awake() override;
  void OnDestroy() override;

  // `c` icons of `value` each from `pos` (a screen point, or a scene point on the main camera).
  void GetCoin(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool alwaysActive) override;
  void GetCrystal(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool alwaysActive) override;
  void GetHeart(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool alwaysActive) override;
  // An inactive icon of the kind from its pool (a new copy of the template when all fly).
  WealthUI* GetCoin() { return TakeIcon(WealthType::COIN); }
  WealthUI* GetCrystal() { return TakeIcon(WealthType::CRYSTAL); }
  WealthUI* GetHeart() { return TakeIcon(WealthType::HEART); }

  void ArrivedWealth(WealthType type, int v);
  // The counter shows the player's coins or crystals now (a spend); other kinds change nothing.
  void ForceUpdateWealthPanel(WealthType type) override;
  void UpdateWealthPanel() {}
  // Counts the coin or crystal counter up from total - c to the total in steps of `value` every
  // 0.1 s; a step of 0 or less shows the total at once.
  void IncreaseWealthWithNoEffect(WealthType type, int c, int value) override;
  void SetWealthCanvasOrder(int order);

  void RegisterPanel(WealthUIPanel* panel);
  void RegisterContainer(WealthContainerPanel* panel);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  static size_t Slot(WealthType type) { return static_cast<size_t>(type); }
  void StartEffect(WealthType type, platform::Vector2 pos, TransformViewType viewType, int c, int value);
  WealthUI* TakeIcon(WealthType type);
  WealthUIPanel* PanelOf(WealthType type) const;
  void OnSceneLoaded();
  platform::Routine CountUp(WealthType type, int from, int to, int step);

  std::array<platform::Weak<WealthUIPanel>, 3> panels_;
  platform::Weak<WealthContainerPanel> containerPanel_;
  std::array<std::vector<platform::Weak<WealthUI>>, 3> pools_;
  std::array<int, 3> onTheWay_{};
  bool initialised_ = false;
};

}  // namespace brisora
