/*
 * Builds and runs the dialog that ends a block game. Build creates the widgets once and records
 * two reveal sequences over them; OpenPopUp fills in the result, picks the sequence by whether the
 * stored best was beaten, and starts it as a coroutine. Update then keeps the player's coins, keys
 * and hearts current through ShowWallet, which writes a figure only when it differs from the one
 * shown. The two ways out, lobby and retry, share the leaving_ flag, so one opening leads to at
 * most one departure.
 */
#include "minigames/stage/screen/UI_PopUp_GameResult.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/base/LanguageManager.h"
#include "app/widgets/NumberText.h"
#include "platform/anim/Ease.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {
using K = UiKit;
using Kit = TowerPopUpKit;
using Self = platform::Weak<UI_PopUp_GameResult>;
using platform::GameObject;

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

constexpr float kGaugeWidth = 420;

// The button's handler holds the dialog weakly and runs act only while the dialog still exists.
template <class F>
void OnClick(platform::ui::Button* button, const Self& self, F act) {
  button->onClick.Add(self, [self, act] {
    if (UI_PopUp_GameResult* p = self.get()) act(*p);
  });
}

// Null without a data manager: ShowWallet then shows zeros and ClickRetry refuses. The pointer
// leads into the manager's record, so it is fetched anew for each use instead of being stored.
C_AssetData* Wallet() {
  M_DataManager* data = M_DataManager::Instance();
  return data ? &data->dbUser.assetData : nullptr;
}

}  // namespace

UI_PopUp_GameResult* UI_PopUp_GameResult::Build(platform::GameObject* canvas, MoveScene moveScene,
                                                std::string retryScene) {
  platform::GameObject* window = nullptr;
  // Make hands the window back through its last argument. The pieces hang from that window, except
  // the cover, which hangs from the dialog itself.
  auto* self = Kit::Make<UI_PopUp_GameResult>(canvas, kId, {940, 1300}, "block_result_title", &window);
  self->moveScene_ = std::move(moveScene);
  self->retryScene_ = std::move(retryScene);
  const K::TextLook head{.size = 40, .color = UiPalette::kInkSoft};
  const K::TextLook figure{.size = 72, .color = UiPalette::kInkTitle};
  GameObject* record = K::Rect("newRecordPanel", window, {{800, 110}, {0, 440}});
  self->newRecordPanel = record;
  auto* effect = K::Picture("newRecordBackEffect", record, {{170, 170}, {}}, platform::Color(1, 0.85f, 0.3f, 0.3f));
  // The light is decoration and must not catch taps.
  effect->set_raycastTarget(false);
  self->newRecordBackEffect = effect->gameObject();
  // Pieces kept only in local pointers are needed just for the reveal steps below; those that are
  // written or switched later are stored in fields.
  GameObject* ribbon = K::Image("newRecordBackImage", record, {{560, 96}, {}}, Kit::kAccent)->gameObject();
  GameObject* recordHeader = K::Text("newRecordHeaderText", record, {{540, 90}, {}}, {.size = 56, .color = platform::Color::White()},
                                     Tr("block_result_new_record"))->gameObject();
  GameObject* scoreHeader = K::Text("scoreHeaderText", window, {{800, 60}, {0, 360}}, head, Tr("block_result_score"))->gameObject();
  self->scoreText = K::Text("scoreText", window, {{800, 100}, {0, 280}}, figure, "0");
  GameObject* bestHeader = K::Text("bestScoreHeaderText", window, {{800, 60}, {0, 190}}, head, Tr("block_result_best"))->gameObject();
  self->bestScoreText = K::Text("bestScoreText", window, {{800, 80}, {0, 120}}, {.size = 56}, "0");
  GameObject* line = K::Picture("lineImage", window, {{760, 4}, {0, 75}}, Kit::kRowGray)->gameObject();
  GameObject* rewardHeader = K::Text("getRewardHeaderText", window, {{800, 60}, {0, 30}}, head, Tr("block_result_won"))->gameObject();
  // The coin text is a child of this list, so one reveal step on the list scales it too.
  GameObject* rewardList = K::Rect("rewardList", window, {{800, 70}, {0, -35}});
  self->coinText = K::Text("coinText", rewardList, K::Box::Fill(), {.size = 48}, "0");
  const K::TextLook wallet{.size = 30, .color = UiPalette::kInkSoft};
  K::Text("coinHeaderText", window, {{260, 50}, {-300, -100}}, wallet, Tr("block_result_coins"));
  K::Text("keyHeaderText", window, {{260, 50}, {0, -100}}, wallet, Tr("block_result_keys"));
  self->coinAmountText = K::Text("coinAmountText", window, {{260, 70}, {-300, -150}}, {.size = 40}, "0");
  self->keyAmountText = K::Text("keyAmountText", window, {{260, 70}, {0, -150}}, {.size = 40}, "0");
  // The heart's header and amount share a parent, so a single step brings both in. The coin and
  // key figures have no step of their own.
  GameObject* heart = K::Rect("heartObject", window, {{260, 120}, {300, -125}});
  K::Text("heartHeaderText", heart, {{260, 50}, {0, 25}}, wallet, Tr("block_result_hearts"));
  self->heartAmountText = K::Text("heartAmountText", heart, {{260, 70}, {0, -25}}, {.size = 40}, "0");
  K::Picture("keyGaugeBack", window, {{kGaugeWidth, 24}, {0, -210}}, Kit::kRowGray);
  auto* gauge = K::Picture("keyAmountGauge", window, {{kGaugeWidth, 24}, {0, -210}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}},
                           Kit::kGold);
  // The gauge is placed by its left end: -420 / 2 = -210 is where its gray back begins. A smaller
  // width set by ShowWallet therefore shortens it from the right.
  gauge->gameObject()->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition({-kGaugeWidth / 2, -210});
  self->keyAmountGauge = gauge->gameObject()->GetComponent<platform::ui::RectTransform>();
  // ShowWallet multiplies this full width by the fill, so it must match the gauge's size above.
  self->firstKeyGaugeWidth = kGaugeWidth;
  auto* retry = Kit::ActionButton("retryButton", window, {{380, 130}, {-210, -360}}, "block_result_retry");
  OnClick(retry, self, [](UI_PopUp_GameResult& p) { p.ClickRetry(); });
  self->retryButton = retry->gameObject();
  auto* ads = Kit::ActionButton("adsButton", window, {{380, 130}, {210, -360}}, "block_result_ads", Kit::kHeader);
  OnClick(ads, self, [](UI_PopUp_GameResult& p) { p.ClickShowAds(); });
  self->adsButton = ads->gameObject();
  auto* lobby = Kit::ActionButton("lobbyButton", window, {{500, 130}, {0, -520}}, "block_result_lobby", Kit::kHeader);
  OnClick(lobby, self, [](UI_PopUp_GameResult& p) { p.ClickGoLobby(); });
  // The reveal: the header across, then the new-record ribbon or the plain score, the best, what
  // was won and the buttons (0.3 s each, out-back; the light grows with the default ease).
  using Kind = RevealSequence::Kind;
  // Steps are appended, so the order of the Add calls is the order of the sequence. Both start
  // with the header, the new-record one then gets its ribbon, light and text, and the last loop
  // gives both the same ending.
  for (RevealSequence* r : {&self->revealNewRecord_, &self->revealPlain_}) {
    r->Add(nullptr, Kind::Scale, 0, 0.1f);
    r->Add(window->FindChild("header"), Kind::ScaleX, 0.3f, 0);
    r->Add(window->FindChild("titleText"), Kind::ScaleX, 0.3f, 0.1f);
  }
  RevealSequence& news = self->revealNewRecord_;
  news.Add(ribbon, Kind::ScaleY, 0.3f, 0.2f);
  news.Add(effect->gameObject(), Kind::Scale, 0.3f, 0.1f);
  // This changes the step added last, so it has to stay directly behind the light's Add.
  news.steps.back().ease = platform::anim::Ease::OutQuad;
  news.Add(recordHeader, Kind::ScaleY, 0.3f, 0.1f);
  RevealSequence& plain = self->revealPlain_;
  for (RevealSequence* r : {&news, &plain}) {
    r->Add(scoreHeader, Kind::ScaleY, 0.3f, 0.1f);
    r->Add(self->scoreText.get()->gameObject(), Kind::ScaleY, 0.3f, 0.1f);
    r->Add(bestHeader, Kind::ScaleY, 0.3f, 0.1f);
    r->Add(self->bestScoreText.get()->gameObject(), Kind::ScaleY, 0.3f, 0);
    r->Add(line, Kind::ScaleX, 0.3f, 0.1f);
    r->Add(rewardHeader, Kind::ScaleY, 0.3f, 0.1f);
    r->Add(rewardList, Kind::ScaleY, 0.3f, 0.1f);
    r->Add(retry->gameObject(), Kind::Scale, 0.3f, 0);
    r->Add(ads->gameObject(), Kind::Scale, 0.3f, 0.05f);
    r->Add(heart, Kind::Scale, 0.3f, 0);
    r->Add(lobby->gameObject(), Kind::Scale, 0.3f, 0.3f);
  }
  // The game is over: the dialog is left by its buttons only.
  if (platform::GameObject* close = window->FindChild("btnClose")) close->SetActive(false);
  // The cover stays off until ClickGoLobby or ClickRetry has accepted a press.
  auto* cover = K::Panel("coverImage", self->gameObject(), UiPalette::kClear);
  cover->gameObject()->SetActive(false);
  self->coverImage = cover->gameObject();
  return self;
}

void UI_PopUp_GameResult::OpenPopUp(const SendData& sendData) {
  // The pointer form of any_cast gives null for data of another type instead of throwing, and
  // result_ then keeps its earlier value.
  if (const auto* r = std::any_cast<BlockGameResult>(&sendData)) result_ = *r;
  M_DataManager* data = M_DataManager::Instance();
  const int best = data ? data->dbUser.topScore : 0;
  // A tie is no record: with a best of 500, a score of 500 gives false and 501 gives true. Without
  // a data manager the best counts as 0.
  newRecord_ = result_.score > best;
  if (auto* t = scoreText.get()) t->set_text(NumberText::Format(result_.score));
  // This is the stored best, even when the new score beats it; a negative one is shown as 0.
  if (auto* t = bestScoreText.get()) t->set_text(NumberText::Format(std::max(best, 0)));
  if (platform::GameObject* record = newRecordPanel.get()) record->SetActive(newRecord_);
  if (auto* t = coinText.get()) t->set_text(NumberText::Format(result_.gainCoin));
  if (platform::GameObject* ads = adsButton.get()) ads->SetActive(result_.gainCoin > 0);
  leaving_ = false;
  // No amount of zero or more equals -1, so the ShowWallet call below writes all three figures
  // afresh.
  shownCoin_ = shownKey_ = shownHeart_ = -1;
  ShowWallet();
  // A reveal left from an earlier opening is stopped before the pieces are reset, or it would keep
  // moving them and set revealed_ too soon.
  StopAllCoroutines();
  revealed_ = false;
  // Both sequences are collapsed, whichever will play, and before the base class opens the dialog,
  // so the pieces do not show in place ahead of their reveal.
  revealNewRecord_.Collapse();
  revealPlain_.Collapse();
  UI_PopUp::OpenPopUp(sendData);
  StartCoroutine(Reveal());
}

platform::Routine UI_PopUp_GameResult::Reveal() {
  // The flag is set only once the chosen sequence has finished.
  co_await (newRecord_ ? revealNewRecord_ : revealPlain_).Play();
  revealed_ = true;
}

// While open: the player's figures follow the record, and the new-record light turns (10 degrees a second).
void UI_PopUp_GameResult::Update() {
  if (!isNowOpen) return;
  ShowWallet();
  if (platform::GameObject* effect = newRecordBackEffect.get(); effect && newRecord_) {
    platform::Transform& t = effect->transform();
    const platform::Vector3 e = t.localEulerAngles();
    // Only z changes. A frame of 0.1 s turns the light by 1 degree, so its speed does not depend
    // on the frame rate.
    t.set_localEulerAngles({e.x, e.y, e.z - 10 * platform::Time::deltaTime()});
  }
}

// The player's own figures, written when they change.
void UI_PopUp_GameResult::ShowWallet() {
  const C_AssetData* wallet = Wallet();
  const int coin = wallet ? wallet->Amount(AssetType::Coin) : 0;
  const int key = wallet ? wallet->Amount(AssetType::Key) : 0;
  const int heart = wallet ? wallet->Amount(AssetType::Heart) : 0;
  // The new amount is stored inside the call, so it is remembered only when there is a label to
  // write it to.
  if (coin != shownCoin_)
    if (auto* t = coinAmountText.get()) t->set_text(NumberText::Format(shownCoin_ = coin));
  if (key != shownKey_) {
    shownKey_ = key;
    if (auto* t = keyAmountText.get()) t->set_text(std::to_string(key) + "/" + std::to_string(VarList::useKeyCount));
    // The fill stops at 1 while the text shows the true count. If 10 keys were needed, 4 keys
    // would give 0.4 and a width of 168, and 15 keys the full 420 beside "15/10". The needed count
    // must not be zero.
    const float fill = std::min(static_cast<float>(key) / VarList::useKeyCount, 1.0f);
    if (auto* g = keyAmountGauge.get()) {
      g->set_sizeDelta({fill * firstKeyGaugeWidth, g->sizeDelta().y});
      // With no keys the gauge is switched off, not drawn at zero width.
      g->gameObject()->SetActive(fill > 0);
    }
  }
  if (heart != shownHeart_) {
    shownHeart_ = heart;
    if (auto* t = heartAmountText.get()) t->set_text(std::to_string(heart));
    // The button follows the hearts while the dialog is open, so a heart gained meanwhile brings
    // it back.
    if (platform::GameObject* retry = retryButton.get()) retry->SetActive(heart >= 1);
  }
}

void UI_PopUp_GameResult::ClickGoLobby() {
  // ClickRetry sets the same flag, so after either button is accepted the other does nothing until
  // OpenPopUp clears it.
  if (leaving_) return;
  leaving_ = true;
  if (platform::GameObject* cover = coverImage.get()) cover->SetActive(true);
  if (moveScene_) moveScene_("Lobby");
}

// One heart for a new game of the mode, taken in the step that tests for it.
void UI_PopUp_GameResult::ClickRetry() {
  C_AssetData* wallet = Wallet();
  // The hearts are read again here and not inferred from the button being visible. A refused press
  // returns before anything changes, so the dialog stays usable.
  if (leaving_ || !wallet || wallet->Amount(AssetType::Heart) < 1) return;
  leaving_ = true;
  if (platform::GameObject* cover = coverImage.get()) cover->SetActive(true);
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::BlockPop);
  // The scene move is left to the callback, which finds the dialog weakly in case it is gone by
  // then.
  wallet->UpdateAssetAmount(AssetType::Heart, -1, true, [self = platform::Weak(this)] {
    if (UI_PopUp_GameResult* p = self.get(); p && p->moveScene_) p->moveScene_(p->retryScene_);
  });
}

// Nothing won, nothing to multiply: the button is not shown then.
void UI_PopUp_GameResult::ClickShowAds() {}

}  // namespace brisora
