#include "minigames/stage/screen/StageGameScreen.h"

#include <algorithm>

#include "app/base/LanguageManager.h"
#include "app/widgets/NumberText.h"
#include "app/widgets/UiKit.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/stage/screen/UI_PopUp_GameResult.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/C_OnGoingGame.h"

namespace brisora {

namespace {

using platform::Color;

const char* BannerText(MainGameShowType type) {
  switch (type) {
    case MainGameShowType::Good: return "Good!";
    case MainGameShowType::Cool: return "Cool!!";
    case MainGameShowType::Awesome: return "Awesome!!!";
    case MainGameShowType::Perfect: return "5 moves left!";
    case MainGameShowType::Clear: return "Stage clear";
    default: return "";
  }
}

template <class T>
void SetActive(const platform::Weak<T>& go, bool active) {
  if (platform::GameObject* o = go.get(); o && o->activeSelf() != active) o->SetActive(active);
}

}  // namespace

void StageGameScreen::Awake() {
  if (seed == 0) seed = static_cast<uint64_t>(platform::Random::Range(1, 1 << 30));
  game_ = std::make_unique<StageGame>(seed);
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
  if (data && !data->isLoaded) return false;
  started_ = true;
  StageGame& game = *game_;
  game.flow.keepOnGoingGame = keepOnGoing;
  if (data) {
    game.flow.setup = {&data->dbUser.towerData, &data->dbUser.inventory.haveItemCount, &data->itemStaticInfo()};
    game.hud.topScore = data->dbUser.topScore;
    game.hud.isTutorial = data->GetTutorialProgress() == TutorialProgress::CreateRoom;
  }
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->ChangeBGM(BGM::InGame, true);
  if (platform::ui::Label* top = topScoreText.get()) top->set_text(NumberText::Format(game.hud.topScore));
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
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(UI_PopUp_GameResult::kId, result);
}

void StageGameScreen::TapCell(BlockCell cell) {
  O_Board_MainGame& board = game_->board;
  const ItemType item = board.NowItemState();
  if (item == ItemType::BlockShuffle || item == ItemType::Refill || !board.At(cell))
    board.TapBackground();
  else
    board.TapCell(cell);
}

// The board never refills: the refill is not offered in this mode.
void StageGameScreen::ClickItem(ItemType item) {
  O_Board_MainGame& board = game_->board;
  if (!board.isPossibleTouch || item == ItemType::Refill || game_->flow.ItemCount(item) <= 0) return;
  board.UseItem(board.NowItemState() == item ? ItemType::None : item);
  if (board.NowItemState() != ItemType::ChangeColor) game_->hud.ControlActiveChangeColorPanel(false, {}, BlockType::Blue);
}

void StageGameScreen::ClickChangeColor(int color) { game_->board.UseChangeColor(static_cast<BlockType>(color)); }

void StageGameScreen::ClickCloseItemDescriptionPanel() {
  game_->board.UseItem(ItemType::None);
  game_->hud.ControlActiveChangeColorPanel(false, {}, BlockType::Blue);
}

void StageGameScreen::ClickGoLobby() {
  if (leaving_) return;
  leaving_ = true;
  fadeTo_ = 1;
  if (platform::ui::Image* fade = fadeImage.get()) fade->gameObject()->SetActive(true);
}

void StageGameScreen::Update() {
  const float dt = platform::Time::deltaTime();
  if (!started_ && !TryStart()) return;
  game_->Tick(dt);
  DrawFade(dt);
}

void StageGameScreen::DrawFade(float dt) {
  platform::ui::Image* fade = fadeImage.get();
  if (!fade || fade_ == fadeTo_) return;
  fade_ = fadeTo_ > fade_ ? std::min(fadeTo_, fade_ + dt / kFadeSeconds) : std::max(fadeTo_, fade_ - dt / kFadeSeconds);
  Color c = fade->color();
  c.a = fade_;
  fade->set_color(c);
  if (fade_ == 0) fade->gameObject()->SetActive(false);
  if (fade_ == 1 && leaving_ && moveScene) moveScene("Lobby");
}

void StageGameScreen::LateUpdate() {
  if (!started_) return;
  if (BlockBoardView* v = view.get())
    v->Draw(game_->board, game_->camera, game_->board.BoardScale(), platform::Time::deltaTime());
  DrawHud();
}

void StageGameScreen::DrawHud() {
  const S_UIController_MainGame& hud = game_->hud;
  auto number = [](const platform::Weak<platform::ui::Label>& label, int& drawn, int now, bool grouped) {
    if (drawn == now) return;
    drawn = now;
    if (platform::ui::Label* l = label.get()) l->set_text(grouped ? NumberText::Format(now) : std::to_string(now));
  };
  number(totalScoreText, drawnScore_, hud.ShownScore(), true);
  number(stageText, drawnStage_, hud.Stage(), false);
  number(targetScoreText, drawnTarget_, hud.TargetScore(), true);
  number(remainPopCountText, drawnMoves_, hud.RemainPopCount(), false);
  if (platform::ui::RectTransform* gauge = targetScoreGauge.get())
    gauge->set_sizeDelta({std::max(0.0f, hud.GaugeFill()) * kGaugeWidth, gauge->sizeDelta().y});
  SetActive(targetScoreKey, hud.KeyLit());
  if (platform::ui::Image* back = topScoreBackImage.get(); back && hud.OverTopScore()) back->set_color(Color::FromBytes(250, 200, 50));
  const auto& group = hud.Group();
  SetActive(groupPanel, group.shown);
  if (group.shown && (group.blockCount != drawnGroup_.blockCount || group.gainScore != drawnGroup_.gainScore ||
                      group.blockType != drawnGroup_.blockType || !drawnGroup_.shown)) {
    if (platform::ui::Label* text = groupText.get())
      text->set_text("x " + std::to_string(group.blockCount) + " = " + std::to_string(group.gainScore));
    if (platform::ui::Image* icon = groupIcon.get()) icon->set_color(BlockBoardView::BlockColor(group.blockType));
  }
  drawnGroup_ = group;
  if (platform::ui::Label* banner = bannerText.get(); banner && drawnBanner_ != hud.showPanel.Showing()) {
    drawnBanner_ = hud.showPanel.Showing();
    banner->gameObject()->SetActive(drawnBanner_ != MainGameShowType::None);
    banner->set_text(BannerText(drawnBanner_));
  }
  if (platform::ui::Label* alarm = stageAlarmText.get(); alarm && alarm->gameObject()->activeSelf() != hud.StageAlarmShown()) {
    alarm->set_text("STAGE " + std::to_string(hud.Stage()));
    alarm->gameObject()->SetActive(hud.StageAlarmShown());
  }
  if (platform::ui::Label* alarm = targetScoreAlarmText.get(); alarm && alarm->gameObject()->activeSelf() != hud.TargetAlarmShown()) {
    alarm->set_text("TARGET " + NumberText::Format(hud.TargetScore()));
    alarm->gameObject()->SetActive(hud.TargetAlarmShown());
  }
  if (platform::ui::RectTransform* b = balloon.get()) {
    const float s = hud.stageBalloon.Scale();
    b->transform().set_localScale({s, s, 1});
  }
  if (platform::ui::Image* b = balloonImage.get())
    b->set_color(BlockBoardView::BlockColor(static_cast<BlockType>(hud.stageBalloon.balloonType)));
  SetActive(tutorialBubble1, hud.Bubble1());
  SetActive(tutorialBubble2, hud.Bubble2());
  const auto& change = hud.ChangeColor();
  SetActive(colorPanel, change.open);
  if (change.open) {
    const auto& exist = game_->board.existBlockTypes;
    for (size_t c = 0; c < colorButtons.size(); ++c) {
      const auto type = static_cast<BlockType>(c);
      SetActive(colorButtons[c], type != change.focusColor && std::find(exist.begin(), exist.end(), type) != exist.end());
    }
  }
  const ItemType now = game_->board.NowItemState();
  if (now != drawnItem_) {
    drawnItem_ = now;
    SetActive(itemDescriptionPanel, now != ItemType::None);
    if (platform::ui::Label* text = itemDescriptionText.get(); text && now != ItemType::None)
      text->set_text(LanguageManager::TranslateLanguage("block_item_desc_" + std::to_string(static_cast<int>(now))));
  }
  for (ItemType item : kInGameItems) {
    const auto i = static_cast<size_t>(item);
    if (i < itemCountTexts.size()) number(itemCountTexts[i], drawnCounts_[i], game_->flow.ItemCount(item), false);
    if (i < itemButtonImages.size())
      if (platform::ui::Image* image = itemButtonImages[i].get())
        image->set_color(now == item ? UiPalette::kBrand : UiPalette::kWindow);
  }
}

}  // namespace brisora
