#include "minigames/questgame/screen/QuestGameScreen.h"

#include <algorithm>

#include "app/base/LanguageManager.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/S_PopUpController.h"

namespace brisora {

namespace {

template <class T>
void SetActive(const platform::Weak<T>& go, bool active) {
  if (platform::GameObject* o = go.get(); o && o->activeSelf() != active) o->SetActive(active);
}

void SetText(const platform::Weak<platform::ui::Label>& label, std::string& drawn, const std::string& now) {
  if (drawn == now) return;
  drawn = now;
  if (platform::ui::Label* l = label.get()) l->set_text(now);
}

}  // namespace

void QuestGameScreen::Awake() {
  if (seed == 0) seed = static_cast<uint64_t>(platform::Random::Range(1, 1 << 30));
  game_ = std::make_unique<QuestGame>(seed);
  const platform::Weak<QuestGameScreen> self(this);
  game_->board.onSound = [](SFX sfx, float pitch) {
    if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(sfx, pitch);
  };
  game_->flow.onSound = [](SFX sfx) {
    if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(sfx);
  };
  game_->board.onPopParticle = [self](BlockType type, int index, BlockCell cell) {
    if (QuestGameScreen* s = self.get())
      if (BlockBoardView* v = s->view.get()) v->SendBurst(type, index, cell);
  };
  game_->flow.onOpenPopUp = [](std::string_view id) {
    if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(id);
  };
  game_->flow.questTemplate = [](PlumQuestType kind) {
    return LanguageManager::TranslateLanguage("quest_mode_" + std::to_string(static_cast<int>(kind)));
  };
}

void QuestGameScreen::Start() {
  game_->flow.questProbability = questProbability;
  if (M_GameManager* game = M_GameManager::Instance()) game->isBackFromPuzzle = true;
  if (M_DataManager* data = M_DataManager::Instance(); data && data->attributionEventData)
    data->attributionEventData->SetMissionPlayCount(data->attributionEventData->MissionPlayCount() + 1);
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->ChangeBGM(BGM::InGame, true);
  if (BlockBoardView* v = view.get()) {
    const platform::Weak<QuestGameScreen> self(this);
    v->onTapCell = [self](BlockCell cell) {
      if (QuestGameScreen* s = self.get()) s->Game().board.TapCell(cell);
    };
  }
  game_->Start(aspect);
}

void QuestGameScreen::ClickGoLobby() {
  if (leaving_) return;
  leaving_ = true;
  fadeTo_ = 1;
  if (platform::ui::Image* fade = fadeImage.get()) fade->gameObject()->SetActive(true);
}

void QuestGameScreen::Update() {
  const float dt = platform::Time::deltaTime();
  game_->Tick(dt);
  DrawFade(dt);
}

void QuestGameScreen::DrawFade(float dt) {
  platform::ui::Image* fade = fadeImage.get();
  if (!fade || fade_ == fadeTo_) return;
  fade_ = fadeTo_ > fade_ ? std::min(fadeTo_, fade_ + dt / kFadeSeconds) : std::max(fadeTo_, fade_ - dt / kFadeSeconds);
  platform::Color c = fade->color();
  c.a = fade_;
  fade->set_color(c);
  if (fade_ == 0) fade->gameObject()->SetActive(false);
  if (fade_ == 1 && leaving_ && moveScene) moveScene("Lobby");
}

void QuestGameScreen::LateUpdate() {
  if (BlockBoardView* v = view.get()) v->Draw(game_->board, game_->camera, game_->board.normalBoardSize, platform::Time::deltaTime());
  DrawHud();
}

void QuestGameScreen::DrawHud() {
  const S_UIController_QuestGame& hud = game_->hud;
  SetActive(focusingBlockCountPanel, hud.FocusShown());
  if (hud.FocusShown() && hud.FocusCount() != drawnCount_) {
    drawnCount_ = hud.FocusCount();
    if (platform::ui::Label* t = focusingBlockCountText.get()) t->set_text("x " + std::to_string(drawnCount_));
    if (platform::ui::Image* icon = focusingBlockIconImage.get()) icon->set_color(BlockBoardView::BlockColor(hud.FocusType()));
  }
  if (!hud.FocusShown()) drawnCount_ = -1;
  SetActive(questPanel, hud.QuestPanel().shown);
  SetText(questText, drawnQuest_, hud.QuestPanel().text);
  SetActive(questAlarmPanel, hud.AlarmPanel().shown);
  SetText(questAlarmText, drawnAlarm_, hud.AlarmPanel().text);
  if (platform::ui::Label* banner = bannerText.get(); banner && drawnBanner_ != hud.showPanel.Showing()) {
    drawnBanner_ = hud.showPanel.Showing();
    banner->gameObject()->SetActive(drawnBanner_ == MainGameShowType::Clear);
    banner->set_text("Quest clear");
  }
}

}  // namespace brisora
