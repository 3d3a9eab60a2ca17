/*
 * Shows the player's coins, gems, hearts and keys and refills hearts by the clock. Build lays out
 * the cells, Start begins listening, and StartRoutine waits for the loaded record before it draws
 * the amounts. After that, asset events lead through OnEvent to UpdateAssetAmount, which reads the
 * new amount from the record, so the event carries only the kind of asset. Hearts take a second
 * path: CheckHeart settles the time gone by through Credit, then hands the rest to HeartCountdown.
 * That routine has its own host, so StopCountdown must end it before another starts and when the
 * bar is destroyed.
 */
#include "tower/building/hud/UI_AssetPanel.h"

#include <algorithm>
#include <cstdio>

#include "app/widgets/UiKit.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "tower/building/hud/LobbyHud.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/TowerDate.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;
namespace anim = platform::anim;

constexpr float kBarHeight = 110;
constexpr Color kBarBack{0.16f, 0.18f, 0.32f, 0.55f};
constexpr Color kCellBack{0, 0, 0, 0.35f};
constexpr Color kGaugeBack{0.1f, 0.1f, 0.15f, 0.8f};
constexpr Color kGauge{0.98f, 0.78f, 0.25f, 1};
constexpr Color kBuy{0.35f, 0.8f, 0.4f, 1};
constexpr float kGaugeWidth = 150;

C_AssetData* Assets() {
  M_DataManager* data = M_DataManager::Instance();
  return data ? &data->dbUser.assetData : nullptr;
}

platform::ui::Label* CellText(const char* name, platform::GameObject* parent, UiKit::Box box, float size = 40) {
  return K::Text(name, parent, box, {.size = size, .color = Color::White(), .wrap = false, .shrinkTo = 24});
}

void SetAlpha(platform::ui::Graphic* g, float a) {
  Color c = g->color();
  c.a = a;
  g->set_color(c);
}

}  // namespace

// Works out an overdue refill without touching the record. With 2 hearts, a cap of 5, a step of
// 900 and left = -1000, the first heart is due at once, the 1000 seconds over pay for one more and
// leave 100, so the result is 4 hearts and 800 seconds to the next.
UI_AssetPanel::HeartCredit UI_AssetPanel::Credit(int hearts, int maxHearts, float left) {
  if (hearts >= maxHearts) return {hearts, true, 0};
  if (left >= 0) return {hearts, false, left};
  float over = -left;
  hearts += 1;
  const float step = VarList::createHeartSeconds;
  // An overrun of exactly one step is not turned into a heart here: it returns 0 seconds left, and
  // the countdown grants that heart on its first pass.
  while (hearts < maxHearts && over > step) {
    over -= step;
    hearts += 1;
  }
  if (hearts >= maxHearts) return {hearts, true, 0};
  return {hearts, false, step - over};
}

std::string UI_AssetPanel::TimeText(double seconds) {
  // Drops the fraction and holds negatives at 0. Minutes are not wrapped into hours: 65.9 gives
  // 01:05 and 3661 gives 61:01.
  const int total = std::max(0, static_cast<int>(seconds));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
  return text;
}

UI_AssetPanel* UI_AssetPanel::Build(platform::GameObject* panels, TowerLobby*) {
  platform::GameObject* bar = K::Rect(kName, panels, K::Box::TopStrip(kBarHeight));
  auto* self = bar->AddComponent<UI_AssetPanel>();
  K::Picture("AssetBack", bar, K::Box::Fill(), kBarBack);
  struct Cell {
    const char* name;
    float x, width;
    const char* icon;
  };
  const Cell cells[] = {{"CoinCell", -400, 250, "icon_coin"},
                        {"GemCell", -135, 240, "icon_crystal"},
                        {"HeartCell", 125, 260, "icon_heart"},
                        {"KeyCell", 405, 240, nullptr}};
  platform::GameObject* made[4] = {};
  for (int i = 0; i < 4; ++i) {
    made[i] = K::Picture(cells[i].name, bar, {{cells[i].width, 84}, {cells[i].x, 0}}, kCellBack)->gameObject();
    if (cells[i].icon)
      K::Icon(std::string(cells[i].name) + "Icon", made[i], {{56, 56}, {-cells[i].width / 2 + 34, 0}}, cells[i].icon);
  }
  self->nowCoinText = CellText("txtCoin", made[0], {{180, 80}, {25, 0}});
  self->nowGemText = CellText("txtGem", made[1], {{110, 80}, {-5, 0}});
  self->nowHeartText = CellText("txtHeart", made[2], {{40, 80}, {-50, 0}});
  self->createHeartTimeText = CellText("txtHeartTime", made[2], {{110, 80}, {25, 0}}, 32);
  // the gauge fills from the left inside its back
  K::Picture("KeyGaugeBack", made[3], {{kGaugeWidth, 44}, {0, 0}}, kGaugeBack);
  // The gauge is pinned by its left edge at x = -75, so ShowKeys can change its width without
  // moving that edge.
  platform::ui::Image* gauge =
      K::Picture("imgKeyGauge", made[3],
                 {{kGaugeWidth, 44}, {-kGaugeWidth / 2, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, kGauge);
  gauge->set_type(platform::ui::ImageType::Filled);
  gauge->set_fillMethod(platform::ui::FillMethod::Horizontal);
  self->keyGauge = gauge;
  self->nowKeyText = CellText("txtKey", made[3], {{kGaugeWidth, 80}, {0, 0}}, 36);
  auto* buyGem =
      K::Button("btnBuyAsset", made[1], {{56, 56}, {88, 0}}, kBuy, {"+", {.size = 44, .color = Color::White()}});
  buyGem->onClick.Add([self] { self->ClickBuyAsset(); });
  auto* buyHeart =
      K::Button("btnBuyHeart", made[2], {{56, 56}, {100, 0}}, kBuy, {"+", {.size = 44, .color = Color::White()}});
  buyHeart->onClick.Add([self] { self->ClickBuyHeart(); });
  // These two images are skipped by the fade in ControlActiveTopAssetImage, so the buy buttons
  // stay visible while the rest of the bar fades.
  self->noneFadeGraphics = {buyGem->gameObject()->GetComponent<platform::ui::Image>(),
                            buyHeart->gameObject()->GetComponent<platform::ui::Image>()};
  return self;
}

// Needs the laid-out children: their alphas and the gauge's width are read here, and the fades and
// the key display later go back to these values.
void UI_AssetPanel::Awake() {
  useKeyCount = VarList::useKeyCount;
  for (platform::ui::Graphic* g : gameObject()->GetComponentsInChildren<platform::ui::Graphic>(true))
    shownAlpha_.push_back({platform::Weak<platform::ui::Graphic>(g), g->color().a});
  if (platform::ui::Image* gauge = keyGauge.get())
    if (auto* rect = gauge->gameObject()->GetComponent<platform::ui::RectTransform>())
      firstKeyGaugeWidth = rect->sizeDelta().x;
  // A shared hook for code that does not know the bar. The weak pointer makes it do nothing once
  // the bar is gone, and OnDestroy clears it.
  AssetBarInput::Of().fadeTopAsset = [self = platform::Weak<UI_AssetPanel>(this)](bool isActive, float duration) {
    if (UI_AssetPanel* bar = self.get()) bar->ControlActiveTopAssetImage(isActive, duration);
  };
}

void UI_AssetPanel::Start() {
  started_ = true;
  if (auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>())
    rect->set_anchoredPosition({rect->anchoredPosition().x, -LobbyHud::TopInset()});
  Listen(true);
  StartCoroutine(StartRoutine());
}

// While enabled, from the first start (the bus wakes with the scene, before it starts).
void UI_AssetPanel::Listen(bool on) {
  EventManager* bus = EventManager::Instance();
  // Allows repeated calls: no double registration, no second removal. Without a bus listening_
  // keeps its value, so a later enable can try again.
  if (!bus || on == listening_) return;
  for (EVENT_TYPE type : {EVENT_TYPE::UPDATE_ASSET_AMOUNT, EVENT_TYPE::CHANGE_INPUT_STATE}) {
    if (on) bus->AddListener(type, OnEvent::Of(this));
    else bus->RemoveListener(type, OnEvent::Of(this));
  }
  listening_ = on;
}

void UI_AssetPanel::OnEnable() {
  if (started_) Listen(true);
}

void UI_AssetPanel::OnDisable() { Listen(false); }

void UI_AssetPanel::OnDestroy() {
  AssetBarInput::Of().fadeTopAsset = nullptr;
  Listen(false);
  // The countdown runs on a separate host, so destroying the bar would not by itself end it.
  StopCountdown();
}

void UI_AssetPanel::OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam& param) {
  if (type == EVENT_TYPE::CHANGE_INPUT_STATE) {
    if (const auto* state = std::get_if<InputState>(&param)) MakeRoomFor(*state);
    return;
  }
  if (type != EVENT_TYPE::UPDATE_ASSET_AMOUNT) return;
  if (const auto* asset = std::get_if<AssetType>(&param)) UpdateAssetAmount(*asset);
}

void UI_AssetPanel::MakeRoomFor(InputState state) {
  // below the app's banner the bar would lie over the editors' buttons: it steps aside there
  const bool editor =
      state == InputState::EDIT_WAll || state == InputState::EDIT_ROOM || state == InputState::SELECTED_FURNITURE;
  const bool shown = !(editor && LobbyHud::TopInset() > 0);
  // Hides the children, not the bar itself: switching the bar off would run OnDisable, drop the
  // listener and miss the state change that brings them back.
  for (const auto& child : gameObject()->children()) child->SetActive(shown);
}

platform::Routine UI_AssetPanel::StartRoutine() {
  co_await platform::NextFrame{};
  // the record loads after the scene starts: read it once it is there
  co_await platform::WaitUntil{[] {
    M_DataManager* data = M_DataManager::Instance();
    return !data || data->isLoaded;
  }};
  C_AssetData* assets = Assets();
  if (!assets) co_return;
  nowHaveCoin = nowShowCoin = assets->nowCoin;
  nowHaveGem = nowShowGem = assets->nowGem;
  if (auto* t = nowCoinText.get()) t->set_text(std::to_string(nowShowCoin));
  if (auto* t = nowGemText.get()) t->set_text(std::to_string(nowShowGem));
  ShowKeys(assets->nowKey, true);
  CheckHeart();
}

// The text shows the true count while the fill stops at 1: 4 of 10 keys give 0.4 and a starting
// width of 60, 15 keys give "15/10" and a full gauge.
void UI_AssetPanel::ShowKeys(int keys, bool setWidth) {
  if (auto* t = nowKeyText.get()) t->set_text(std::to_string(keys) + "/" + std::to_string(useKeyCount));
  const float fill = std::min(static_cast<float>(keys) / static_cast<float>(useKeyCount), 1.0f);
  platform::ui::Image* gauge = keyGauge.get();
  if (!gauge) return;
  if (setWidth) {
    // the start shapes the gauge by its width; later changes by its fill
    if (auto* rect = gauge->gameObject()->GetComponent<platform::ui::RectTransform>())
      rect->set_sizeDelta({firstKeyGaugeWidth * std::max(fill, 0.0f), rect->sizeDelta().y});
    gauge->set_fillAmount(1);
    gauge->gameObject()->SetActive(fill > 0);
    return;
  }
  gauge->set_fillAmount(std::max(fill, 0.0f));
}

void UI_AssetPanel::UpdateAssetAmount(AssetType type) {
  C_AssetData* assets = Assets();
  if (!assets) return;
  switch (type) {
    case AssetType::Coin:
      nowHaveCoin = std::max(assets->nowCoin, 0);
      // The old count must stop first, or two routines would write the same shown number. The new
      // one goes on from wherever the old one had got to.
      coinCor_.Stop();
      coinCor_ = StartCoroutine(CountUp(true));
      break;
    case AssetType::Gem:
      nowHaveGem = std::max(assets->nowGem, 0);
      gemCor_.Stop();
      gemCor_ = StartCoroutine(CountUp(false));
      break;
    case AssetType::Heart: {
      const int h = std::max(assets->nowHeart, 0);
      // At the cap no refill is due, so the countdown ends before it can grant a heart beyond it.
      if (h >= VarList::maxHeartCount()) {
        StopCountdown();
        ShowFull();
      }
      ShowHearts(h);
      break;
    }
    case AssetType::Key: {
      const int k = std::max(assets->nowKey, 0);
      if (auto* t = nowKeyText.get()) t->set_text(std::to_string(k) + "/" + std::to_string(useKeyCount));
      if (platform::ui::Image* gauge = keyGauge.get()) {
        gauge->set_fillAmount(std::min(static_cast<float>(assets->nowKey) / static_cast<float>(useKeyCount), 1.0f));
        if (assets->nowKey > 0 && !gauge->gameObject()->activeSelf()) {
          // hidden at start with no keys: it shows at its laid-out width, filled by the ratio
          if (auto* rect = gauge->gameObject()->GetComponent<platform::ui::RectTransform>())
            rect->set_sizeDelta({firstKeyGaugeWidth, rect->sizeDelta().y});
          gauge->gameObject()->SetActive(true);
        }
      }
      break;
    }
    default: break;
  }
}

platform::Routine UI_AssetPanel::CountUp(bool isCoin) {
  int& shown = isCoin ? nowShowCoin : nowShowGem;
  const int& held = isCoin ? nowHaveCoin : nowHaveGem;
  platform::ui::Label* label = isCoin ? nowCoinText.get() : nowGemText.get();
  const int before = shown;
  float elapsed = 0;
  while (shown != held) {
    elapsed += platform::Time::deltaTime();
    // Twice the elapsed seconds reaches 1 after half a second: going from 100 to 200, 0.25 s gives
    // t = 0.5 and shows 150.
    const float t = std::min(elapsed * 2, 1.0f);
    shown = static_cast<int>(static_cast<float>(before) + (static_cast<float>(held) - static_cast<float>(before)) * t);
    if (label) label->set_text(std::to_string(shown));
    co_await platform::NextFrame{};
  }
  if (label) label->set_text(std::to_string(shown));
}

void UI_AssetPanel::ShowHearts(int hearts) {
  if (auto* t = nowHeartText.get()) t->set_text(std::to_string(hearts));
}

void UI_AssetPanel::ShowFull() {
  if (auto* t = createHeartTimeText.get()) t->set_text("FULL");
}

void UI_AssetPanel::StopCountdown() {
  if (CoroutineHandler* runner = heartTimerCor_.get()) runner->Stop();
  heartTimerCor_.Reset();
}

// Brings the stored hearts up to date and restarts the countdown. It runs at start and on resume,
// when a long time may have passed since the record was last written.
void UI_AssetPanel::CheckHeart() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data || !data->isLoaded) return;  // the start checks once the record is there
  C_AssetData* assets = &data->dbUser.assetData;
  const int maxHearts = VarList::maxHeartCount();
  int h = assets->nowHeart;
  ShowHearts(h);
  if (h >= maxHearts) {
    StopCountdown();
    ShowFull();
    return;
  }
  const double left = assets->GetCreateHeartCompleteTime().SecondsSince(TowerDate::Now());
  double remain = left;
  if (left < 0) {
    const HeartCredit credit = Credit(h, maxHearts, static_cast<float>(left));
    h = credit.hearts;
    assets->UpdateHeartImmediate(h, false);
    UpdateAssetAmount(AssetType::Heart);
    // At the cap there is no next heart, so no completion time is stored and no countdown starts.
    if (credit.full) {
      ShowFull();
      assets->UpdateCreatingHeartNow(false);
      return;
    }
    remain = credit.left;
    // Stores the time for the next heart, reduced by the part already served, so a later check
    // does not credit the same gap twice.
    assets->UpdateCreateHeartCompleteTime(static_cast<float>(remain));
  }
  // One countdown at a time: two would each grant hearts for the same wait.
  StopCountdown();
  heartTimerCor_ = CoroutineHandler::Start_Coroutine(HeartCountdown(platform::Weak<UI_AssetPanel>(this), h, remain));
}

// Static with a weak panel, because it runs on a separate host: hearts are still credited when
// there is no bar to draw on.
platform::Routine UI_AssetPanel::HeartCountdown(platform::Weak<UI_AssetPanel> panel, int energy, double remain) {
  // Aims at a fixed moment instead of subtracting a second per pass, so late passes do not add up.
  auto aim = TowerDate::Now().AddSeconds(remain);
  while (true) {
    C_AssetData* assets = Assets();
    if (!assets) co_return;
    const double left = aim.SecondsSince(TowerDate::Now());
    if (left > 0) {
      if (UI_AssetPanel* p = panel.get())
        if (auto* t = p->createHeartTimeText.get()) t->set_text(TimeText(left));
    } else {
      ++energy;
      assets->UpdateHeartImmediate(energy, false);
      if (UI_AssetPanel* p = panel.get()) p->ShowHearts(std::max(energy, 0));
      if (energy >= VarList::maxHeartCount()) {
        assets->UpdateCreatingHeartNow(false);
        if (UI_AssetPanel* p = panel.get()) p->ShowFull();
        co_return;
      }
      // The next wait starts now, so one pass grants one heart however late it comes; longer gaps
      // are left to CheckHeart.
      aim = TowerDate::Now().AddSeconds(VarList::createHeartSeconds);
      assets->UpdateCreateHeartCompleteTime(VarList::createHeartSeconds);
    }
    co_await platform::WaitForSecondsRealtime{1};
  }
}

bool UI_AssetPanel::BuyBlocked() const {
  // Callers ask this before the click sound, so a blocked press is silent.
  if (!IsTouchPossible()) return true;
  const S_PopUpController* popUps = S_PopUpController::Instance();
  return popUps && (popUps->IsNowOpen("SimpleNotice") || popUps->IsNowOpen("ButtonNotice") ||
                    popUps->IsNowOpen("DuplicateLogin"));
}

void UI_AssetPanel::ClickBuyHeart() {
  if (BuyBlocked()) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp("BuyHeart");
}

void UI_AssetPanel::ClickBuyAsset() {
  if (BuyBlocked()) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ClickBuyAsset();
}

void UI_AssetPanel::ControlActiveTopAssetImage(bool isActive, float duration) {
  // shown: each graphic back to its own alpha as laid out
  for (const auto& [weak, alpha] : shownAlpha_) {
    platform::ui::Graphic* g = weak.get();
    const bool kept = std::any_of(noneFadeGraphics.begin(), noneFadeGraphics.end(),
                                  [g](const platform::Weak<platform::ui::Graphic>& w) { return w.get() == g; });
    if (!g || kept) continue;
    anim::KillTweens(g);
    // Shown means the stored alpha, not 1: the background returns to 0.55, a cell to 0.35.
    if (duration <= 0) SetAlpha(g, isActive ? alpha : 0.0f);
    else anim::TweenFade(*g, isActive ? alpha : 0.0f, duration);
  }
}

void UI_AssetPanel::OnApplicationPause(bool paused) {
  if (!paused) StartCoroutine(Resume());
}

// The countdown grants one heart per expiry and knows nothing of a long sleep; CheckHeart works
// from the stored time and can credit several at once.
platform::Routine UI_AssetPanel::Resume() {
  co_await platform::NextFrame{};
  StopCountdown();
  CheckHeart();
}

}  // namespace brisora
