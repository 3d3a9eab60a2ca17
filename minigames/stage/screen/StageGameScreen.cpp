/*
 * Connects a StageGame to its scene. Awake builds the game and hooks its callbacks, Update asks
 * TryStart until it succeeds and from then on ticks the game, and LateUpdate draws the state that
 * tick left. Taps and clicks change the board or the display's state, not the labels, which follow
 * at the next draw. The drawn fields remember what was last shown, so texts and panel motions run
 * on a change, while the gauge, the balloon and the button colours are written every frame.
 */
#include "minigames/stage/screen/StageGameScreen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/base/LanguageManager.h"
#include "app/widgets/NumberText.h"
#include "app/widgets/UiKit.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/blocks/view/GroupPanelView.h"
#include "minigames/blocks/view/PanelMotion.h"
#include "minigames/blocks/view/SceneFade.h"
#include "minigames/stage/screen/UI_PopUp_GameResult.h"
#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_DuplicateLogin.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/C_OnGoingGame.h"

namespace brisora {

namespace {

using platform::Color;

// The stage's own banners: Perfect stands for the few-moves warning, Clear for a cleared stage.
const char* BannerKey(MainGameShowType type) {
  switch (type) {
    case MainGameShowType::Perfect: return "block_banner_few_moves";
    case MainGameShowType::Clear: return "block_banner_stage_clear";
    // DrawHud also comes here with None when a banner ends, so this branch has to accept it.
    default: return PopResultShow::TextKey(type);
  }
}

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

std::string WithNumber(std::string_view key, const std::string& number) {
  std::string text = Tr(key);
  // The search goes on behind the inserted number, so inserted text is not scanned again. With
  // "Stage &x" and "12" the mark is found at 6, the text becomes "Stage 12" and the next search
  // starts at 8, its end.
  for (size_t at = text.find("&x"); at != std::string::npos; at = text.find("&x", at + number.size()))
    text.replace(at, 2, number);
  return text;
}

template <class T>
void SetActive(const platform::Weak<T>& go, bool active) {
  // A target that is gone is ignored, and one already in the wanted state is left alone, so
  // DrawPanels can call this each frame for the colour buttons.
  if (platform::GameObject* o = go.get(); o && o->activeSelf() != active) o->SetActive(active);
}

}  // namespace

void StageGameScreen::Awake() {
  // Zero asks for a random seed. The range starts at 1, so the drawn seed cannot be zero again.
  if (seed == 0) seed = static_cast<uint64_t>(platform::Random::Range(1, 1 << 30));
  game_ = std::make_unique<StageGame>(seed);
  // The callbacks that need the screen hold it weakly: one that fires after the screen is gone
  // does nothing.
  const platform::Weak<StageGameScreen> self(this);
  game_->board.onSound = [](SFX sfx, float pitch) {
    if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(sfx, pitch);
  };
  game_->board.onPopParticle = [self](BlockType type, int index, BlockCell cell) {
    if (StageGameScreen* s = self.get())
      if (BlockBoardView* v = s->view.get()) v->SendBurst(type, index, cell);
  };
  game_->board.onTutorialDone = [] {
    if (M_DataManager* data = M_DataManager::Instance()) data->SetTutorialProgress(TutorialProgress::CreateRoom);
  };
  game_->flow.onResult = [self](const BlockGameResult& result) {
    if (StageGameScreen* s = self.get()) s->OpenResult(result);
  };
}

// The game starts once the tower record is there (at once in a scene without one).
bool StageGameScreen::TryStart() {
  M_DataManager* data = M_DataManager::Instance();
  // A manager that is still loading makes Update ask again next frame. Without a manager the game
  // starts with no setup from a record.
  if (data && !data->isLoaded) return false;
  started_ = true;
  StageGame& game = *game_;
  game.flow.keepOnGoingGame = keepOnGoing;
  if (data) {
    // These are addresses inside the manager's record, not copies, so the record has to stay in
    // place while the game uses them.
    game.flow.setup = {&data->dbUser.towerData, &data->dbUser.inventory.haveItemCount, &data->itemStaticInfo()};
    game.hud.topScore = data->dbUser.topScore;
    game.hud.isTutorial = data->GetTutorialProgress() == TutorialProgress::CreateRoom;
  }
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->ChangeBGM(BGM::InGame, true);
  // The top score is written once, here; DrawHud later changes only the colour behind it.
  if (platform::ui::Label* top = topScoreText.get()) top->set_text(NumberText::Format(game.hud.topScore));
  // Stays empty when keepOnGoing is off, so Start is then given no game to resume.
  std::optional<OnGoingGame> kept;
  if (keepOnGoing) kept = C_OnGoingGame().LoadOnGoingGame();
  game.Start(aspect, kept);
  game.hud.ControlActiveTutorialPanel1(true);
  if (BlockBoardView* v = view.get()) {
    const platform::Weak<StageGameScreen> self(this);
    v->onTapCell = [self](BlockCell cell) {
      if (StageGameScreen* s = self.get()) s->TapCell(cell);
    };
  }
  return true;
}

void StageGameScreen::OpenResult(const BlockGameResult& result) {
  // The result travels as the pop-up's data, and UI_PopUp_GameResult::OpenPopUp casts it back to a
  // BlockGameResult.
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(UI_PopUp_GameResult::kId, result);
}

void StageGameScreen::TapCell(BlockCell cell) {
  O_Board_MainGame& board = game_->board;
  const ItemType item = board.NowItemState();
  // Shuffle and Refill do not aim at a cell, so with either chosen a tap anywhere counts as a
  // background tap, as does a tap where the board holds no block.
  if (item == ItemType::BlockShuffle || item == ItemType::Refill || !board.At(cell))
    board.TapBackground();
  else
    board.TapCell(cell);
}

// The board never refills: the refill is not offered in this mode.
void StageGameScreen::ClickItem(ItemType item) {
  O_Board_MainGame& board = game_->board;
  if (!board.isPossibleTouch || item == ItemType::Refill || game_->flow.ItemCount(item) <= 0) return;
  // A second click on the chosen item puts it back: with ChangeColor chosen, ChangeColor passes
  // None, while a different item replaces it directly.
  board.UseItem(board.NowItemState() == item ? ItemType::None : item);
  // The state is read again after UseItem, because that call may have changed it. This method only
  // closes the colour panel.
  if (board.NowItemState() != ItemType::ChangeColor) game_->hud.ControlActiveChangeColorPanel(false, {}, BlockType::Blue);
}

// The number is a BlockType value, the same one that indexes colorButtons in DrawPanels, so the
// buttons must be wired in that order.
void StageGameScreen::ClickChangeColor(int color) { game_->board.UseChangeColor(static_cast<BlockType>(color)); }

void StageGameScreen::ClickCloseItemDescriptionPanel() {
  game_->board.UseItem(ItemType::None);
  game_->hud.ControlActiveChangeColorPanel(false, {}, BlockType::Blue);
}

void StageGameScreen::ClickGoLobby() {
  const platform::Weak<StageGameScreen> self(this);
  auto lobby = [self] {
    if (StageGameScreen* s = self.get(); s && s->moveScene) s->moveScene("Lobby");
  };
  // With a fade the scene changes in its callback; without one it changes at once, so the button
  // still works. The lambda checks the screen and moveScene when it runs, not when it is made.
  if (SceneFade* f = fade.get()) f->FadeOut(lobby);
  else lobby();
}

void StageGameScreen::LastLoginChangeSuccessCallback() {
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(UI_PopUp_DuplicateLogin::kId);
}

void StageGameScreen::Update() {
  // The frame in which TryStart succeeds is ticked too.
  if (!started_ && !TryStart()) return;
  game_->Tick(platform::Time::deltaTime());
}

void StageGameScreen::LateUpdate() {
  if (!started_) return;
  if (BlockBoardView* v = view.get())
    v->Draw(game_->board, game_->camera, game_->board.BoardScale(), platform::Time::deltaTime());
  DrawHud();
}

void StageGameScreen::DrawHud() {
  const S_UIController_MainGame& hud = game_->hud;
  // The counters start at -1, so a first value of 0 is still written. The remembered value moves
  // on even when the label is gone.
  auto number = [](const platform::Weak<platform::ui::Label>& label, int& drawn, int now, bool grouped) {
    if (drawn == now) return;
    drawn = now;
    if (platform::ui::Label* l = label.get()) l->set_text(grouped ? NumberText::Format(now) : std::to_string(now));
  };
  number(totalScoreText, drawnScore_, hud.ShownScore(), true);
  number(stageText, drawnStage_, hud.Stage(), false);
  number(targetScoreText, drawnTarget_, hud.TargetScore(), true);
  number(remainPopCountText, drawnMoves_, hud.RemainPopCount(), false);
  // A negative fill becomes 0, and no upper limit is applied here. A fill of 0.5 gives a width of
  // 350 out of 700; the height is kept.
  if (platform::ui::RectTransform* gauge = targetScoreGauge.get())
    gauge->set_sizeDelta({std::max(0.0f, hud.GaugeFill()) * kGaugeWidth, gauge->sizeDelta().y});
  if (platform::ui::Image* back = topScoreBackImage.get(); back && hud.OverTopScore()) back->set_color(Color::FromBytes(250, 200, 50));
  const auto& group = hud.Group();
  groupView_.Draw(groupPanel.get(), groupText.get(), groupIcon.get(), group.shown, group.blockCount, group.gainScore,
                  group.blockType);
  // The remembered banner starts as Clear, so a first draw with None differs from it and hides the
  // banner object.
  if (platform::ui::Label* banner = bannerText.get(); banner && drawnBanner_ != hud.showPanel.Showing()) {
    drawnBanner_ = hud.showPanel.Showing();
    banner->gameObject()->SetActive(drawnBanner_ != MainGameShowType::None);
    banner->set_text(Tr(BannerKey(drawnBanner_)));
  }
  if (platform::ui::RectTransform* b = balloon.get()) {
    const float s = hud.stageBalloon.Scale();
    b->transform().set_localScale({s, s, 1});
  }
  if (platform::ui::Image* b = balloonImage.get())
    b->set_color(BlockBoardView::BlockColor(static_cast<BlockType>(hud.stageBalloon.balloonType)));
  const ItemType now = game_->board.NowItemState();
  // The remembered item starts as Refill, which ClickItem refuses, so a first frame with no item
  // chosen counts as a change and hides the panel.
  if (now != drawnItem_) {
    drawnItem_ = now;
    // The key ends in the item's number, so value 2 reads "block_item_desc_2". With None the old
    // text stays, as the panel is hidden at once.
    if (platform::ui::Label* text = itemDescriptionText.get(); text && now != ItemType::None)
      text->set_text(Tr("block_item_desc_" + std::to_string(static_cast<int>(now))));
    if (now != ItemType::None) PanelMotion::ShowY(itemDescriptionPanel.get(), true, 0.2f);
    else SetActive(itemDescriptionPanel, false);
  }
  // An item's value is its index in both lists and in drawnCounts_. Shorter lists are skipped past
  // their end, but drawnCounts_ has five entries, so a value above 4 needs a larger array.
  for (ItemType item : kInGameItems) {
    const auto i = static_cast<size_t>(item);
    if (i < itemCountTexts.size()) number(itemCountTexts[i], drawnCounts_[i], game_->flow.ItemCount(item), false);
    if (i < itemButtonImages.size())
      if (platform::ui::Image* image = itemButtonImages[i].get())
        image->set_color(now == item ? UiPalette::kBrand : UiPalette::kWindow);
  }
  DrawPanels();
}

// The panels that open and close with a motion, moved only when what they show changes.
void StageGameScreen::DrawPanels() {
  const S_UIController_MainGame& hud = game_->hud;
  if (hud.StageAlarmShown() != drawnStageAlarm_) {
    drawnStageAlarm_ = hud.StageAlarmShown();
    if (platform::ui::Label* alarm = stageAlarmText.get()) {
      // The text is set only on opening, so the alarm keeps its old number while it moves out.
      if (drawnStageAlarm_) alarm->set_text(WithNumber("block_stage_alarm", std::to_string(hud.Stage())));
      PanelMotion::ShowY(alarm->gameObject(), drawnStageAlarm_, 0.2f);
    }
  }
  if (hud.TargetAlarmShown() != drawnTargetAlarm_) {
    drawnTargetAlarm_ = hud.TargetAlarmShown();
    if (platform::ui::Label* alarm = targetScoreAlarmText.get()) {
      if (drawnTargetAlarm_) alarm->set_text(WithNumber("block_target_alarm", NumberText::Format(hud.TargetScore())));
      PanelMotion::ShowY(alarm->gameObject(), drawnTargetAlarm_, 0.2f);
    }
  }
  // The key lights with a grow and a punch; a new stage puts it out at once.
  if (hud.KeyLit() != drawnKey_) {
    drawnKey_ = hud.KeyLit();
    if (platform::GameObject* key = targetScoreKey.get()) {
      // A grow or punch still running is stopped first, or it would go on changing the scale set
      // below.
      platform::anim::KillTweens(&key->transform());
      key->SetActive(drawnKey_);
      if (drawnKey_) {
        key->transform().set_localScale({0, 0, 1});
        // The punch waits for the grow to end because both drive the same scale. The key is held
        // weakly, as it may be gone by then.
        platform::anim::TweenScale(key->transform(), platform::Vector3{1, 1, 1}, 0.2f).SetEase(platform::anim::Ease::OutBack)
            .OnComplete([w = platform::Weak<platform::GameObject>(key)] {
              if (platform::GameObject* k = w.get()) platform::anim::TweenPunchScale(k->transform(), {0.2f, 0.2f, 0.2f}, 0.2f, 3, 1);
            });
      }
    }
  }
  // The tutorial's bubbles grow in 0.2 s and shrink away in 0.1 s.
  auto bubble = [](const platform::Weak<platform::GameObject>& go, bool& drawn, bool shown) {
    platform::GameObject* b = go.get();
    // A missing bubble leaves the remembered state alone, unlike the numbers in DrawHud.
    if (!b || drawn == shown) return;
    drawn = shown;
    platform::anim::KillTweens(&b->transform());
    // Hiding only shrinks the bubble to zero and leaves its object active.
    if (shown) b->SetActive(true);
    platform::anim::TweenScale(b->transform(), platform::Vector3{shown ? 1.0f : 0.0f, shown ? 1.0f : 0.0f, 1}, shown ? 0.2f : 0.1f)
        .SetEase(shown ? platform::anim::Ease::OutBack : platform::anim::Ease::Linear);
  };
  bubble(tutorialBubble1, drawnBubble1_, hud.Bubble1());
  bubble(tutorialBubble2, drawnBubble2_, hud.Bubble2());
  const auto& change = hud.ChangeColor();
  if (change.open != drawnColors_) {
    drawnColors_ = change.open;
    PanelMotion::ShowY(colorPanel.get(), change.open, 0.1f, true);
  }
  if (change.open) {
    const auto& exist = game_->board.existBlockTypes;
    for (size_t c = 0; c < colorButtons.size(); ++c) {
      const auto type = static_cast<BlockType>(c);
      // Checked each frame while the panel is open, so the choice follows the board's list. If the
      // list holds Blue and one other colour and the focus is Blue, only the other colour's button
      // is shown.
      SetActive(colorButtons[c], type != change.focusColor && std::find(exist.begin(), exist.end(), type) != exist.end());
    }
  }
}

}  // namespace brisora
