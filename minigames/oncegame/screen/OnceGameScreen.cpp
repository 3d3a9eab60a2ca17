/*
 * Joins the game to its scene: taps and item events go in, and score, banner, group panel, colour
 * panel and blocks are drawn from its state. Awake builds the game and hooks up the board's
 * callbacks; Start then builds the view, starts or resumes the game and only afterwards sends out
 * the item counts. Each frame Update advances the game and the counting score, and LateUpdate
 * draws the outcome. Items travel over the event bus, so OnEvent tells this screen's own messages
 * from those of others.
 */
#include "minigames/oncegame/screen/OnceGameScreen.h"

#include <algorithm>
#include <array>

#include "app/base/LanguageManager.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/NumberText.h"
#include "app/widgets/UiKit.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/blocks/view/GroupPanelView.h"
#include "minigames/blocks/view/PanelMotion.h"
#include "minigames/result/MiniGameBestScore.h"
#include "minigames/result/MiniGameClearUI.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tower/core/dialogs/UI_PopUp_DuplicateLogin.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/C_OnGoingOnceGame.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;

constexpr float kCountUpRate = 2;  // a count-up takes 1 / rate seconds

}  // namespace

Color OnceGameScreen::BlockColor(BlockType type) { return BlockBoardView::BlockColor(type); }

std::string OnceGameScreen::ScoreText(int score) { return NumberText::Format(score); }

platform::Vector3 OnceGameScreen::GetBlockTrans(int tutorialIndex) const {
  const BlockCell cell = O_Board_OnceGame::TutorialTouchCell(tutorialIndex);
  const BlockBoardView* v = view.get();
  return v ? v->CellWorld(cell) : platform::Vector3{};
}

void OnceGameScreen::Awake() {
  // Zero means that no seed was set; the drawn one starts at 1, so it can't be mistaken for that.
  if (seed == 0) seed = static_cast<uint64_t>(platform::Random::Range(1, 1 << 30));
  game_ = std::make_unique<OnceGame>(seed);
  O_Board_OnceGame& board = game_->board;
  board.onSound = [](SoundName name, float pitch) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, SoundType::EFFECT, pitch);
  };
  board.onPopParticle = [this](BlockType type, int index, BlockCell cell) {
    if (BlockBoardView* v = view.get()) v->SendBurst(type, index, cell);
  };
  board.onChangeColorPanel = [this](bool open, BlockCell cell, BlockType focus) { OpenColorPanel(open, cell, focus); };
  // Replaces the handler OnceGame set, which lowered the count directly. That now happens here
  // only without a bus; with one, the spent item is announced instead, after a USE_ITEM None that
  // OnEvent skips because this screen sent it.
  board.onItemSpent = [this](ItemType item) {
    EventManager* bus = EventManager::Instance();
    if (!bus) return game_->flow.ReduceItemCount(item);
    bus->PostNotification(EVENT_TYPE::USE_ITEM, this, ItemType::None);
    bus->PostNotification(EVENT_TYPE::REDUCE_ITEM_COUNT, this, item);
  };
  game_->flow.keepOnGoingGame = keepOnGoing;
}

void OnceGameScreen::Start() {
  if (BlockBoardView* v = view.get()) {
    v->Build(game_->board.Pool().size(), O_Board_OnceGame::generalBlockCountInAspect);
    v->onTapCell = [this](BlockCell cell) { TapCell(cell); };
  }
  if (platform::ui::Label* top = topScoreText.get()) top->set_text(ScoreText(MiniGameBestScore::GetBestScore("Plumrise")));
  std::optional<OnGoingOnceGame> kept;
  // Without keepOnGoing nothing is loaded, so the empty optional makes the flow deal a new board.
  if (keepOnGoing) kept = C_OnGoingOnceGame().LoadOnGoingGame();
  game_->Start(aspect, kept);
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(this));
    bus->AddListener(EVENT_TYPE::USE_CHANGE_COLOR, OnEvent::Of(this));
    listening_ = true;
  }
  // Must follow the game's start, when a kept game's counts are already in. The event carries the
  // map's address, not a copy.
  PostItemCounts();
  // A resumed score is shown at once: with all three values equal, CountScore has nothing to
  // count.
  nowShowTotalScore_ = countFrom_ = countTo_ = game_->flow.NowTotalScore();
  countAge_ = 1;
  if (platform::GameObject* panel = colorPanel.get()) panel->SetActive(false);
  DrawHud();
}

void OnceGameScreen::TapCell(BlockCell cell) {
  // With the shuffle or the refill chosen, a tap anywhere on the board is one on its background.
  O_Board_OnceGame& board = game_->board;
  const ItemType item = board.NowItemState();
  // An empty cell has no block to touch, so it counts as background too.
  if (item == ItemType::BlockShuffle || item == ItemType::Refill || !board.At(cell))
    board.TapBackground();
  else
    board.TapCell(cell);
}

void OnceGameScreen::ClickChangeColor(int color) {
  // The board isn't recoloured here: the choice goes out as an event, and OnEvent applies it if
  // the item is still chosen.
  EventManager* bus = EventManager::Instance();
  if (bus && game_->board.isPossibleTouch)
    bus->PostNotification(EVENT_TYPE::USE_CHANGE_COLOR, this, static_cast<BlockType>(color));
}

void OnceGameScreen::PostItemCounts() {
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(EVENT_TYPE::INIT_ITEM_COUNT, this, &game_->flow.itemCount);
}

void OnceGameScreen::OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param) {
  O_Board_OnceGame& board = game_->board;
  if (type == EVENT_TYPE::USE_ITEM) {
    // The board's own "none" after an applied item has already been done.
    if (const ItemType* item = std::get_if<ItemType>(&param); item && sender != this) board.UseItem(*item);
  } else if (type == EVENT_TYPE::USE_CHANGE_COLOR) {
    if (const BlockType* color = std::get_if<BlockType>(&param); color && board.NowItemState() == ItemType::ChangeColor)
      board.UseChangeColor(*color);
  }
}

void OnceGameScreen::OnDestroy() {
  // The flag is set only if a bus existed at Start, so there is nothing to remove otherwise.
  if (!listening_) return;
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(this));
    bus->RemoveListener(EVENT_TYPE::USE_CHANGE_COLOR, OnEvent::Of(this));
  }
}

void OnceGameScreen::LastLoginChangeSuccessCallback() {
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(UI_PopUp_DuplicateLogin::kId);
}

// Beside the touched block, on the side with room: the right of a block in the left half.
void OnceGameScreen::OpenColorPanel(bool open, BlockCell cell, BlockType focus) {
  platform::GameObject* panel = colorPanel.get();
  const BlockBoardView* v = view.get();
  if (!panel || !v) return;
  colorsOpen_ = open;
  PanelMotion::ShowY(panel, open, 0.1f, true);
  if (!open) return;
  const platform::Vector2 at = v->CellPosition(cell);
  // With 11 columns the limit is 11 / 2 + 1 = 6: columns 0 to 5, the middle one included, open to
  // the right, 6 to 10 to the left. The height is clamped, so a block at 250 gets its panel at
  // 190.
  const float side = cell.first < O_Board_OnceGame::generalBlockCountInAspect / 2 + 1 ? 1.0f : -1.0f;
  panel->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition({at.x + side * 200, std::clamp(at.y, -190.0f, 190.0f)});
  const auto& exist = game_->board.existBlockTypes;
  for (size_t c = 0; c < colorButtons.size(); ++c) {
    // The button's index is its colour, so colorButtons must follow the order of BlockType's
    // values. Only colours in the board's existBlockTypes are offered, without the block's own.
    const auto type = static_cast<BlockType>(c);
    if (platform::GameObject* button = colorButtons[c].get())
      button->SetActive(type != focus && std::find(exist.begin(), exist.end(), type) != exist.end());
  }
}

void OnceGameScreen::Update() {
  const float dt = platform::Time::deltaTime();
  game_->Tick(dt);
  CountScore(dt);
  // Ended stays true once set, so the flag keeps the result from being opened again every frame.
  if (game_->flow.Ended() && !resultShown_) {
    resultShown_ = true;
    if (MiniGameClearUI* screen = result.get()) {
      screen->gameObject()->SetActive(true);
      screen->SetScore(game_->flow.NowTotalScore());
    }
  }
}

void OnceGameScreen::CountScore(float dt) {
  const int total = game_->flow.NowTotalScore();
  // A total that changes during a count starts a new one from the number on screen, so the score
  // doesn't jump. If 150 is shown on the way to 200 and the total becomes 500, it runs from 150 to
  // 500 in a fresh 0.5 s; after 0.25 s, t is 0.5 and 325 shows.
  if (total != countTo_) countFrom_ = nowShowTotalScore_, countTo_ = total, countAge_ = 0;
  if (nowShowTotalScore_ == countTo_) return;
  countAge_ += dt;
  const float t = std::min(1.0f, countAge_ * kCountUpRate);
  nowShowTotalScore_ = static_cast<int>(static_cast<float>(countFrom_) + static_cast<float>(countTo_ - countFrom_) * t);
}

void OnceGameScreen::LateUpdate() {
  if (BlockBoardView* v = view.get())
    v->Draw(game_->board, game_->camera, game_->board.BoardScale(), platform::Time::deltaTime());
  DrawHud();
}

void OnceGameScreen::DrawHud() {
  // Texts are written only when what they show changes; the group panel opens and closes in 0.2 s.
  if (platform::ui::Label* score = scoreText.get(); score && drawnScore_ != nowShowTotalScore_)
    score->set_text(ScoreText(drawnScore_ = nowShowTotalScore_));
  const auto& panel = game_->flow.Panel();
  groupView_.Draw(groupPanel.get(), groupText.get(), groupIcon.get(), panel.shown, panel.blockCount, panel.gainScore,
                  panel.blockType);
  // Showing turns to None when the banner's time is up, so the same comparison that brings a
  // banner up also hides it.
  if (platform::ui::Label* banner = bannerText.get(); banner && drawnBanner_ != game_->show.Showing()) {
    drawnBanner_ = game_->show.Showing();
    banner->gameObject()->SetActive(drawnBanner_ != MainGameShowType::None);
    banner->set_text(LanguageManager::TranslateLanguage(PopResultShow::TextKey(drawnBanner_)));
  }
  // The item can be spent or dropped without a call to close the panel, so its state is checked on
  // every draw. The cell and colour passed are placeholders, as closing returns before they are
  // read.
  if (colorsOpen_ && game_->board.NowItemState() != ItemType::ChangeColor) OpenColorPanel(false, {}, BlockType::Red);
}

}  // namespace brisora
