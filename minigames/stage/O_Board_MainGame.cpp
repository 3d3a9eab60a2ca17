/*
 * Runs the stage board from the deal through taps and pops to the end of the stage. Timed work is
 * queued in `routine_` as waits and steps that Tick advances, and `isPossibleTouch` is lowered
 * when a pop, shuffle or final clearing begins and raised again once the board has settled. The
 * flow controller keeps moves, scores, items and the snapshot, and the board reports to it at
 * fixed points of each sequence, while the HUD shows panels and banners. InitBoardSize has to run
 * before InitBoard, because dealing and loading use the side it sets.
 */
#include "minigames/stage/O_Board_MainGame.h"

#include <algorithm>
#include <memory>

#include "minigames/blocks/BoardSteps.h"
#include "minigames/stage/S_FlowController_MainGame.h"
#include "minigames/stage/S_UIController_MainGame.h"
#include "platform/anim/Ease.h"

namespace brisora {

namespace {

constexpr float kBoardScaleSeconds = 0.3f;
// The interval between two pops, in a tapped group as well as in the final clearing.
constexpr float kPopSeconds = 0.1f;
constexpr float kShowPollSeconds = 0.02f;
constexpr float kShowWaitLimit = 2;

float OutBack(float t) { return platform::anim::EaseValue(platform::anim::Ease::OutBack, t); }

}  // namespace

// The base is built for the largest side, 10; InitBoardSize then sets the side actually in play.
O_Board_MainGame::O_Board_MainGame(uint64_t seed, S_FlowController_MainGame& flow, S_UIController_MainGame& hud,
                                   S_CameraController& camera)
    : O_Board(kMaxSide, kMaxSide, seed), flow_(flow), hud_(hud), camera_(camera) {}

// Stage 2 has side 8, so the scale goes to 8 / 11 of normalBoardSize.
void O_Board_MainGame::InitBoardSize(int stage, bool isImmediate) {
  const int side = SideOfStage(stage);
  // The blocks have to go while the old side is still set. With an unchanged side they stay until
  // the next deal or load clears them.
  if (side != widthBlockCount) ClearBlockList();  // cells are keyed by the side
  widthBlockCount = heightBlockCount = side;
  boardScaleTo_ = static_cast<float>(side) / generalBlockCountInAspect * normalBoardSize;
  if (isImmediate) {
    // A duration of 0 keeps the tween branch in Tick from running, so the scale stays where it is
    // put.
    boardScale_ = boardScaleTo_, boardScaleSeconds_ = 0;
    return;
  }
  // Starts from the scale shown now and not from the last target, so a resize in the middle of a
  // tween does not jump.
  boardScaleFrom_ = boardScale_, boardScaleAge_ = 0, boardScaleSeconds_ = kBoardScaleSeconds;
}

BlockType O_Board_MainGame::DrawColor(const std::vector<BlockType>& colors, BlockCell) {
  // `colors` must not be empty, since size() - 1 would wrap around.
  return colors[std::uniform_int_distribution<size_t>(0, colors.size() - 1)(random_)];
}

void O_Board_MainGame::InitBoard(int stage) { CreateBlock(stage); }

void O_Board_MainGame::CreateBlock(int stage) {
  // Steps queued for an earlier board would otherwise run on the new blocks.
  routine_.Clear();
  std::vector<BlockType> colors = {BlockType::Blue, BlockType::Red, BlockType::Purple, BlockType::Yellow,
                                   BlockType::Green};
  // Drops random colours until the stage's number is left; stage 1 drops three of the five, and
  // from stage 4 none goes.
  while (static_cast<int>(colors.size()) > ColorCountOfStage(stage))
    colors.erase(colors.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(colors.size()) - 1)(random_));
  existBlockTypes = colors;
  // A board that would start at a dead end is dealt again.
  deals_ = 0;
  // CheckClear is true when no group is left to pop. After 64 deals the last one stays, even if it
  // is a dead end, so the loop always ends.
  do {
    ClearBlockList();
    ++deals_;
    for (int x = 0; x < widthBlockCount; ++x)
      for (int y = 0; y < heightBlockCount; ++y) Place(DrawColor(colors, {x, y}), {x, y});
  } while (CheckClear() && deals_ < kMaxDeals);
  BoardSteps::AppearRows(*this, routine_, 0, [this] { isPossibleTouch = true; });
}

// The stage is ignored here; the side must already be the one the cells were kept with.
void O_Board_MainGame::InitBoard(int, const BlockMap& settingBlockList) { CreateLoadedBlock(settingBlockList); }

void O_Board_MainGame::CreateLoadedBlock(const BlockMap& cells) {
  routine_.Clear();
  ClearBlockList();
  existBlockTypes.clear();
  for (const auto& [cell, type] : cells) {
    // Cells outside the present side are dropped, and so is a cell that is already taken.
    if (!Inside(cell) || At(cell)) continue;
    Place(type, cell).ActiveBlockSprite(true);
    // The colours in play are those of the kept board, so the colour panel offers them.
    if (static_cast<int>(type) <= static_cast<int>(BlockType::Purple) &&
        std::find(existBlockTypes.begin(), existBlockTypes.end(), type) == existBlockTypes.end())
      existBlockTypes.push_back(type);
  }
  // The moves are checked first: a kept game without moves goes straight to the result, and its
  // blocks are not cleared for a bonus.
  if (!flow_.CheckRemainPopCount()) return;
  if (CheckClear()) {
    ClearPopBlock();
    return;
  }
  flow_.SaveOnGoingGame();
  isPossibleTouch = true;
}

void O_Board_MainGame::TapCell(BlockCell cell) {
  // While a shuffle or refill is chosen, taps on blocks do nothing; the shuffle is applied by a
  // tap on the background.
  if (!isPossibleTouch || nowItemState == ItemType::BlockShuffle || nowItemState == ItemType::Refill) return;
  if (O_Block* block = At(cell)) TouchBlock(*block);
}

// The board never refills, so a chosen refill does nothing and is not spent.
void O_Board_MainGame::TapBackground() {
  if (!isPossibleTouch || nowItemState != ItemType::BlockShuffle) return;
  Shuffle();
  UseItem(ItemType::None);
  flow_.ReduceItemCount(ItemType::BlockShuffle);
}

void O_Board_MainGame::Shuffle() {
  isPossibleTouch = false;
  // ShuffleBlocks runs at once and its result is the time to wait. The check follows because a
  // shuffle can leave no group.
  routine_.Wait(ShuffleBlocks());
  routine_.Then([this] { SettleOrEnd(); });
}

// Used after a shuffle or a recolouring. Neither spends a move, so the moves are not checked here
// as they are in AfterSettle.
void O_Board_MainGame::SettleOrEnd() {
  if (CheckClear())
    ClearPopBlock();
  else
    isPossibleTouch = true;
}

void O_Board_MainGame::UseChangeColor(BlockType target) {
  // The block to recolour is the one the first tap put into `linkedBlocks`; without it there is
  // nothing to change and no item is spent.
  if (linkedBlocks.empty() || !isPossibleTouch || nowItemState != ItemType::ChangeColor) return;
  if (O_Block* b = At(linkedBlocks.front())) b->ChangeColor(target);
  UseItem(ItemType::None);
  flow_.ReduceItemCount(ItemType::ChangeColor);
  hud_.ControlActiveChangeColorPanel(false, {}, target);
  UnfocusAllBlocks();
  SettleOrEnd();
}

// Focusing and popping both ask here, so they follow the same rule.
bool O_Board_MainGame::Accepts(const std::vector<BlockCell>& list) const {
  return AcceptsGroup(list, false);
}

void O_Board_MainGame::TouchBlock(O_Block& block) {
  const BlockCell cell = block.Grid();
  // The block's own focus flag tells the two taps apart: an unfocused block is only marked, a
  // focused one goes on to the pop.
  if (!block.Focused()) {
    hud_.ControlActiveTutorialPanel2(true);
    linkedBlocks.clear();
    switch (nowItemState) {
      case ItemType::DestroyAll1Color: CheckSameColorBlocks(cell); break;
      case ItemType::ChangeColor:
      case ItemType::Destroy1Block: linkedBlocks.push_back(cell); break;
      default: CheckLinkedBlocks(cell, block.Type(), DirType::Center, linkedBlocks, false); break;
    }
    if (FocusBlocks(linkedBlocks) && nowItemState == ItemType::ChangeColor)
      hud_.ControlActiveChangeColorPanel(true, cell, block.Type());
    return;
  }
  hud_.ControlActiveTutorialPanel2(false);
  if (hud_.isTutorial) {
    // Lowered before the callback, so the end of the tutorial is reported once.
    hud_.isTutorial = false;
    if (onTutorialDone) onTutorialDone();
  }
  // Copied because UseItem resets `nowItemState` before the item is counted down.
  const ItemType item = nowItemState;
  linkedBlocks.clear();
  switch (item) {
    case ItemType::ChangeColor: return;
    case ItemType::DestroyAll1Color: CheckSameColorBlocks(cell); break;
    case ItemType::Destroy1Block: linkedBlocks.push_back(cell); break;
    default: FindGroup(cell); break;
  }
  const bool popped = PopBlocks(linkedBlocks);
  // An ordinary pop is finished here. The two destroying items are deselected in any case, but one
  // is spent only if something popped.
  if (item != ItemType::DestroyAll1Color && item != ItemType::Destroy1Block) return;
  UseItem(ItemType::None);
  if (popped) flow_.ReduceItemCount(item);
}

bool O_Board_MainGame::FocusBlocks(const std::vector<BlockCell>& list) {
  if (!Accepts(list)) return false;
  const FocusedGroup group = FocusCells(list, BlockType::Blue);
  flow_.FocusBlock(true, group.count, group.color);
  return true;
}

void O_Board_MainGame::UnfocusAllBlocks() {
  O_Board::UnfocusAllBlocks();
  flow_.FocusBlock(false, 0, BlockType::Blue);
}

bool O_Board_MainGame::PopBlocks(const std::vector<BlockCell>& list) {
  if (!Accepts(list)) return false;
  isPossibleTouch = false;
  PopBlocksCor(list, static_cast<int>(list.size()));
  // Hides the group panel; the score for the group follows once the cascade is through.
  flow_.FocusBlock(false, 0, BlockType::Blue);
  return true;
}

void O_Board_MainGame::PopBlocksCor(std::vector<BlockCell> list, int gainScoreBlockCount) {
  // Read now, because the blocks are gone when the score is counted.
  const BlockType color = list.empty() || !At(list.front()) ? BlockType::Blue : At(list.front())->Type();
  // The move is spent as the pop starts, for destroying items too, so the warning and the end
  // check later see the lowered count.
  flow_.ReduceRemainPopCount();
  comboPopCount_ = 0;
  const float power = 0.005f * static_cast<float>(list.size());
  BoardSteps::PopCascade(
      *this, routine_, std::move(list), [](int) { return kPopSeconds; },
      [this, power](O_Block& b, int n, BlockCell cell) {
        // The pitch climbs by 0.05 with each block: 1, 1.05, 1.1 and so on.
        if (onSound) onSound(SFX::BlockPop, 1 + 0.05f * static_cast<float>(comboPopCount_++));
        Particle(b, n, cell);
        if (n > 5) camera_.ShakeCameraPos(0.05f, power, 1);
      },
      [this, gainScoreBlockCount, color](std::vector<BlockCell> popped) {
        AfterPopSequence(std::move(popped), gainScoreBlockCount, color);
      });
}

void O_Board_MainGame::AfterPopSequence(std::vector<BlockCell> list, int n, BlockType color) {
  MainGameShowType banner = MainGameShowType::None;
  // Tested from the largest down: 6 or 7 blocks are Good, 8 to 10 Cool, 11 or more Awesome.
  if (n >= 11)
    banner = MainGameShowType::Awesome, ++flow_.popAwesomeCount;
  else if (n >= 8)
    banner = MainGameShowType::Cool, ++flow_.popCoolCount;
  else if (n >= 6)
    banner = MainGameShowType::Good, ++flow_.popGoodCount;
  if (banner != MainGameShowType::None) {
    Play(SFX::GoodPop);
    hud_.ActiveMainGameShow(banner);
  }
  flow_.AfterPopBlock(n, color);
  // This only marks the few-moves banner as due, so a banner started above can play out first.
  flow_.CheckMoveWarning();
  camera_.ShakeCameraSize(BoardSteps::SizeRate(n));
  routine_.Wait(0.2f);
  // `mutable` lets the step move the list on; the captured copy would otherwise be const.
  routine_.Then([this, list = std::move(list)]() mutable { UpdateBoardCor(std::move(list)); });
}

void O_Board_MainGame::UpdateBoardCor(std::vector<BlockCell> list) {
  BoardSteps::FallAndClose(*this, routine_, std::move(list), [this] { AfterSettle(); });
}

// The last move ends the game (the flow opens the result), whatever is left on the board.
void O_Board_MainGame::AfterSettle() {
  // Checked before the dead end, so with no moves left the remaining blocks bring no bonus.
  if (!flow_.CheckRemainPopCount()) return;
  if (CheckClear()) {
    ClearPopBlock();
    return;
  }
  flow_.SaveOnGoingGame();
  isPossibleTouch = true;
}

// Queues the whole clearing at once, from the highest row index down. With 3 blocks left the
// closing step comes after 1.01 + 3 x 0.1 = 1.31 seconds.
void O_Board_MainGame::ClearPopBlock() {
  isPossibleTouch = false;
  const bool blocksLeft = BlockCount() > 0;
  camera_.ShakeCameraPos(1, 0.6f / static_cast<float>(widthBlockCount), 40);
  if (blocksLeft) routine_.Wait(1.01f);
  for (int y = heightBlockCount - 1; y >= 0; --y)
    for (int x = 0; x < widthBlockCount; ++x) {
      // Empty cells queue nothing, so they cost no time.
      if (!At({x, y})) continue;
      routine_.Then([this, x, y] {
        // Looked up again when the step runs, since the cell may have changed since it was queued.
        O_Block* b = At({x, y});
        if (!b) return;
        comboPopCount_ = 0;
        flow_.GainScoreRemainBlock();
        b->PopBlock();
        Play(SFX::BlockPop);
        Particle(*b, 3, {x, y});
        camera_.ShakeCameraPos(0.05f, 0.01f, 1);
        // Comes last, because the particle above still reads the block.
        Remove({x, y});
      });
      routine_.Wait(kPopSeconds);
    }
  routine_.Then([this] {
    flow_.SaveOnGoingGame();
    showWait_ = 0;
    PollShowThenEnd();
  });
}

// Waits frame by frame while a banner plays (at most a couple of seconds), then ends the stage.
void O_Board_MainGame::PollShowThenEnd() {
  // In steps of 0.02 seconds the limit of 2 allows about 100 polls, so a banner that stays up
  // cannot hold the stage for good.
  if (hud_.IsShowPlaying() && showWait_ < kShowWaitLimit) {
    showWait_ += kShowPollSeconds;
    routine_.Wait(kShowPollSeconds);
    routine_.Then([this] { PollShowThenEnd(); });
    return;
  }
  AfterClearPop();
}

void O_Board_MainGame::AfterClearPop() {
  if (!flow_.CheckClear()) {
    flow_.FailedUIShow();
    return;
  }
  hud_.ActiveMainGameShow(MainGameShowType::Clear);
  // Counted as soon as the target is met; the sound follows after 0.2 seconds and the way to the
  // next stage after one second in all.
  ++flow_.clearStage;
  routine_.Wait(0.2f);
  routine_.Then([this] { Play(SFX::Clear); });
  routine_.Wait(0.8f);
  routine_.Then([this] { flow_.ClearUIShow(); });
}

void O_Board_MainGame::Tick(float dt) {
  if (boardScaleAge_ < boardScaleSeconds_) {
    // Clamped to the duration, so the last step evaluates the ease at exactly 1 and the overshoot
    // ends on the target.
    boardScaleAge_ = std::min(boardScaleSeconds_, boardScaleAge_ + dt);
    boardScale_ = boardScaleFrom_ + (boardScaleTo_ - boardScaleFrom_) * OutBack(boardScaleAge_ / boardScaleSeconds_);
  }
  // Steps run before blocks and camera are ticked, so what a step starts moves in the same frame.
  routine_.Tick(dt);
  TickBlocks(dt);
  camera_.Tick(dt);
}

}  // namespace brisora
