/*
 * Owns one QuestGame and connects it to the scene: taps go from the board view to the board, while
 * sounds, bursts, dialogs and quest texts come back through callbacks. Awake makes the game and
 * sets the game's callbacks, and Start passes in the quest weights, hooks up the taps and starts
 * play. From then on Update advances the game, and LateUpdate draws the board and compares the
 * display's state with what was last drawn.
 */
#include "minigames/questgame/screen/QuestGameScreen.h"

#include <algorithm>

#include "app/base/LanguageManager.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/blocks/view/GroupPanelView.h"
#include "minigames/blocks/view/PanelMotion.h"
#include "minigames/blocks/view/SceneFade.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_DuplicateLogin.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/S_PopUpController.h"

namespace brisora {

void QuestGameScreen::Awake() {
  // A seed of 0 means none was given. The draw starts at 1, so a drawn seed is never 0, and a seed
  // set beforehand gives the flow and the board the same random start again.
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
    // Both the screen and its view are looked up at the time of the pop, so a burst is dropped if
    // either is gone.
    if (QuestGameScreen* s = self.get())
      if (BlockBoardView* v = s->view.get()) v->SendBurst(type, index, cell);
  };
  game_->flow.onOpenPopUp = [](std::string_view id) {
    if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(id);
  };
  game_->flow.questTemplate = [](PlumQuestType kind) {
    // The key ends in the kind's number: PopGreenOverXCount, 3, reads "quest_mode_3". Renumbering
    // the enum would change which text a quest shows.
    return LanguageManager::TranslateLanguage("quest_mode_" + std::to_string(static_cast<int>(kind)));
  };
}

void QuestGameScreen::Start() {
  // The flow draws from its own copy, so this has to be in place before the draw; an empty table
  // would give the quest kind None.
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
  const platform::Weak<QuestGameScreen> self(this);
  // The step holds the screen weakly because it may be handed to the fade and run later. Without a
  // fade it runs at once.
  auto lobby = [self] {
    if (QuestGameScreen* s = self.get(); s && s->moveScene) s->moveScene("Lobby");
  };
  if (SceneFade* f = fade.get()) f->FadeOut(lobby);
  else lobby();
}

void QuestGameScreen::LastLoginChangeSuccessCallback() {
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(UI_PopUp_DuplicateLogin::kId);
}

void QuestGameScreen::Update() { game_->Tick(platform::Time::deltaTime()); }

void QuestGameScreen::LateUpdate() {
  if (BlockBoardView* v = view.get()) v->Draw(game_->board, game_->camera, game_->board.normalBoardSize, platform::Time::deltaTime());
  DrawHud();
}

// The panels open and close with a motion, and are moved only when what they show changes.
void QuestGameScreen::DrawHud() {
  const S_UIController_QuestGame& hud = game_->hud;
  groupView_.Draw(focusingBlockCountPanel.get(), focusingBlockCountText.get(), focusingBlockIconImage.get(), hud.FocusShown(),
                  hud.FocusCount(), GroupPanelView::kNoPoints, hud.FocusType());
  const auto& quest = hud.QuestPanel();
  // Text that changes while the panel is hidden is not a reason to redraw; it is picked up when
  // the panel is next shown.
  if (quest.shown != drawnQuestShown_ || (quest.shown && quest.text != drawnQuest_)) {
    // This has to be worked out before drawnQuest_ is overwritten. A panel that reopens with the
    // same text opens without the punch.
    const bool textChanged = quest.text != drawnQuest_;
    drawnQuestShown_ = quest.shown;
    drawnQuest_ = quest.text;
    if (platform::ui::Label* t = questText.get(); t && quest.shown) {
      t->set_text(quest.text);
      if (textChanged) PanelMotion::Punch(t->transform());
    }
    PanelMotion::ShowY(questPanel.get(), quest.shown, 0.2f);
  }
  const auto& alarm = hud.AlarmPanel();
  if (alarm.shown != drawnAlarmShown_ || (alarm.shown && alarm.text != drawnAlarm_)) {
    drawnAlarmShown_ = alarm.shown;
    drawnAlarm_ = alarm.text;
    // The label is written only on showing, so a closing alarm keeps its words while it shrinks
    // away.
    if (platform::ui::Label* t = questAlarmText.get(); t && alarm.shown) t->set_text(alarm.text);
    PanelMotion::ShowY(questAlarmPanel.get(), alarm.shown, 0.2f);
  }
  // Without a label drawnBanner_ stays as it was, so the change is still drawn if a label is there
  // later.
  if (platform::ui::Label* banner = bannerText.get(); banner && drawnBanner_ != hud.showPanel.Showing()) {
    drawnBanner_ = hud.showPanel.Showing();
    // Clear is the one banner this mode shows; another type switches the label off.
    banner->gameObject()->SetActive(drawnBanner_ == MainGameShowType::Clear);
    banner->set_text(LanguageManager::TranslateLanguage("block_banner_quest_clear"));
  }
}

}  // namespace brisora
