/*
 * Runs the currency effects: icons scatter from a point and then fly into the counter of their
 * type. StartEffect adds them to a count per type, takes them from the pool and launches them;
 * each landing comes back through ArrivedWealth, which updates the counter and lowers the count.
 * When the count runs out, the end callback fires. Counters and their container register
 * themselves and are looked up at each use, so effects also run where there are none.
 * InitWealthMgr has to be called for scene changes to be handled.
 */
#include "shop/wealth/WealthUIManager.h"

#include "app/sound/SoundManager.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "shop/wealth/WealthContainerPanel.h"
#include "shop/wealth/WealthUI.h"
#include "shop/wealth/WealthUIPanel.h"

namespace brisora {

namespace {

constexpr float kFirstLegMin = 0.3f, kFirstLegMax = 0.7f;
constexpr float kSecondLegMin = 0.6f, kSecondLegMax = 1.0f;

void Play(SoundName name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, SoundType::EFFECT);
}

SoundName GainSound(WealthType t) {
  return t == WealthType::COIN ? SoundName::GetCoin : t == WealthType::CRYSTAL ? SoundName::GetCrystal : SoundName::GetHeart;
}

SoundName CountSound(WealthType t) {
  return t == WealthType::COIN ? SoundName::CountCoin
                               : t == WealthType::CRYSTAL ? SoundName::CountCrystal : SoundName::CountHeart;
}

// Guards the arrays indexed by Slot: other types must not reach them.
bool HasCounter(WealthType t) { return t == WealthType::COIN || t == WealthType::CRYSTAL || t == WealthType::HEART; }

// A point inside the unit circle.
platform::Vector2 InsideUnitCircle(platform::Random& random) {
  // Draws from the enclosing square and rejects the corners, which keeps the points evenly spread:
  // (0.9, 0.9) gives 1.62 and is drawn again.
  while (true) {
    const platform::Vector2 p{random.RangeFloat(-1, 1), random.RangeFloat(-1, 1)};
    if (p.x * p.x + p.y * p.y <= 1) return p;
  }
}

}  // namespace

WealthUIManager* WealthUIManager::Instance() { return platform::App::CurrentSingleton<WealthUIManager>(); }

// A copy takes over the templates and the radius only; pools, counters and running counts belong
// to the manager they were made for.
WealthUIManager::WealthUIManager(const WealthUIManager& o)
    : Behaviour(o), coinUI(o.coinUI), crystalUI(o.crystalUI), heartlUI(o.heartlUI), randomRoundRadius(o.randomRoundRadius) {}

void WealthUIManager::Awake() { app().services().ClaimSingleton(this); }

void WealthUIManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void WealthUIManager::InitWealthMgr() {
  // A second call would otherwise subscribe to sceneLoaded again.
  if (initialised_) return;
  initialised_ = true;
  for (const auto& weak : {coinUI, crystalUI, heartlUI})
    if (WealthUI* icon = weak.get()) icon->InitWealthUI();
  app().scenes().sceneLoaded.Add(this, [this](platform::Scene&, platform::LoadSceneMode) { OnSceneLoaded(); });
}

// Calls back icons still flying when a scene loads. They will not arrive, so they are taken off
// the count here; otherwise it could not run out and the end callback would not come. Their values
// are not added to a counter.
void WealthUIManager::OnSceneLoaded() {
  for (WealthType type : {WealthType::COIN, WealthType::CRYSTAL, WealthType::HEART}) {
    int recalled = 0;
    for (const auto& weak : pools_[Slot(type)])
      if (WealthUI* icon = weak.get(); icon && icon->Recall()) ++recalled;
    if (recalled == 0) continue;
    int& count = onTheWay_[Slot(type)];
    count -= recalled;
    if (count < 1) {
      count = 0;
      endWeathEffectCallback.Invoke(type);
    }
  }
}

WealthUIPanel* WealthUIManager::PanelOf(WealthType type) const {
  return HasCounter(type) ? panels_[Slot(type)].get() : nullptr;
}
WealthUIPanel* WealthUIManager::CoinUIPanel() const { return PanelOf(WealthType::COIN); }
WealthUIPanel* WealthUIManager::CrystalUIPanel() const { return PanelOf(WealthType::CRYSTAL); }
WealthUIPanel* WealthUIManager::HeartlUIPanel() const { return PanelOf(WealthType::HEART); }

void WealthUIManager::RegisterPanel(WealthUIPanel* panel) {
  if (panel && HasCounter(panel->wealthType)) panels_[Slot(panel->wealthType)] = panel;
}

void WealthUIManager::RegisterContainer(WealthContainerPanel* panel) { containerPanel_ = panel; }

size_t WealthUIManager::PoolSize(WealthType type) const { return HasCounter(type) ? pools_[Slot(type)].size() : 0; }

// Each of the c icons carries the whole value: 5 icons of 10 add 50 to the counter. The last
// argument is ignored, here and in the two methods below.
void WealthUIManager::GetCoin(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool) {
  StartEffect(WealthType::COIN, pos, viewType, c, value);
}
void WealthUIManager::GetCrystal(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool) {
  StartEffect(WealthType::CRYSTAL, pos, viewType, c, value);
}
void WealthUIManager::GetHeart(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool) {
  StartEffect(WealthType::HEART, pos, viewType, c, value);
}

void WealthUIManager::StartEffect(WealthType type, platform::Vector2 pos, TransformViewType viewType, int c, int value) {
  Play(GainSound(type));
  // The whole batch is counted before the first icon starts. Should icons arrive at once inside
  // the loop, a batch of 3 counts 2, 1, 0 and ends once, not after each icon.
  if (c > 0) onTheWay_[Slot(type)] += c;
  startWealthEffectCallback.Invoke(type);
  if (viewType == TransformViewType::WORLD) {
    if (platform::render::Camera* camera = platform::render::Camera::main()) {
      const platform::Vector3 screen = camera->WorldToScreenPoint({pos.x, pos.y, 0});
      pos = {screen.x, screen.y};
    }
  }
  // With no icons to fly, the effect is just the sound and the start callback.
  if (c <= 0) return;
  WealthUIPanel* panel = PanelOf(type);
  // Without a counter the icons return to where they started.
  platform::Vector2 target = pos;
  if (platform::GameObject* image = panel ? panel->wealthImageTr.get() : nullptr) {
    const platform::Vector3 p = image->transform().position();
    target = {p.x, p.y};
  }
  platform::Random& random = app().random();
  for (int i = 0; i < c; ++i) {
    WealthUI* icon = TakeIcon(type);
    if (!icon) {  // no template: the icon arrives at once
      ArrivedWealth(type, value);
      continue;
    }
    // Activating the icon also claims it: TakeIcon would return the same one on the next round if
    // it were still inactive.
    icon->gameObject()->SetActive(true);
    icon->transform().set_position({pos.x, pos.y, 0});
    const platform::Vector2 scatter = pos + InsideUnitCircle(random) * randomRoundRadius;
    const float first = random.RangeFloat(kFirstLegMin, kFirstLegMax);
    const float second = random.RangeFloat(kSecondLegMin, kSecondLegMax);
    icon->MoveToVec(scatter, first, target, second, value);
  }
}

// Reuses the first inactive icon and copies the template only when all are in flight, so the pool
// grows to the largest number flying at once. The icon is returned inactive; null means there is
// no template or no counter type.
WealthUI* WealthUIManager::TakeIcon(WealthType type) {
  if (!HasCounter(type)) return nullptr;
  auto& pool = pools_[Slot(type)];
  for (const auto& weak : pool)
    if (WealthUI* icon = weak.get(); icon && !icon->gameObject()->activeSelf()) return icon;
  const WealthUI* model = (type == WealthType::COIN ? coinUI : type == WealthType::CRYSTAL ? crystalUI : heartlUI).get();
  if (!model) return nullptr;
  platform::GameObject* copy = app().Instantiate(*model->gameObject(), gameObject());
  WealthUI* icon = copy->GetComponent<WealthUI>();
  icon->InitWealthUI();
  pool.emplace_back(icon);
  return icon;
}

void WealthUIManager::ArrivedWealth(WealthType type, int v) {
  if (!HasCounter(type)) return;
  if (WealthUIPanel* panel = PanelOf(type)) panel->ArrivedWealthUI(v);
  Play(CountSound(type));
  int& count = onTheWay_[Slot(type)];
  count -= 1;
  // The counter already shows the last value when the end callback runs. The count is held at 0,
  // so that an extra arrival cannot eat into the next batch.
  if (count < 1) {
    count = 0;
    endWeathEffectCallback.Invoke(type);
  }
}

void WealthUIManager::ForceUpdateWealthPanel(WealthType type) {
  if (type != WealthType::COIN && type != WealthType::CRYSTAL) return;
  if (WealthUIPanel* panel = PanelOf(type)) panel->UpdateWealthPanel();
}

void WealthUIManager::IncreaseWealthWithNoEffect(WealthType type, int c, int value) {
  if (type != WealthType::COIN && type != WealthType::CRYSTAL) return;
  const User* user = User::Instance();
  if (!user) return;
  Play(CountSound(type));
  // The user's data must already include the gain: the count-up runs from total - c to the total.
  const int total = type == WealthType::COIN ? user->userData.coin : user->userData.crystal;
  StartCoroutine(CountUp(type, total - c, total, value));
}

platform::Routine WealthUIManager::CountUp(WealthType type, int from, int to, int step) {
  if (WealthUIPanel* panel = PanelOf(type)) panel->PanelFadeIn();
  // From 70 to 100 in steps of 25 this shows 70 and 95, and the line after the loop shows exactly
  // 100. A step of 0 or less skips straight to the end value.
  for (int shown = from; step > 0 && shown < to; shown += step) {
    // The counter is looked up again after each wait, since it may have gone in the meantime.
    if (WealthUIPanel* panel = PanelOf(type)) panel->ShowValue(shown);
    co_await platform::WaitForSeconds(kCountUpStep);
  }
  if (WealthUIPanel* panel = PanelOf(type)) {
    panel->ShowValue(to);
    panel->PanelFadeOut();
  }
}

// The order set here lasts until the next end callback, when the container puts its own back.
void WealthUIManager::SetWealthCanvasOrder(int order) {
  if (WealthContainerPanel* panel = containerPanel_.get()) panel->SetCanvaseOrder(order);
}

void WealthUIManager::RemapReferences(const platform::CloneMap& map) {
  coinUI = map.Map(coinUI.get());
  crystalUI = map.Map(crystalUI.get());
  heartlUI = map.Map(heartlUI.get());
}

}  // namespace brisora
