/*
 * Runs one game on the 11 x 11 board: deal or restore, focus a group, pop it on the second tap,
 * let the board settle, then take taps again or clear the leftovers and end. Timed work is queued
 * on routine_ as waits and callbacks that Tick advances, so methods return before their effects
 * are over. isPossibleTouch gates the taps: a pop, shuffle or fill closes it, and a settled,
 * playable board opens it. linkedBlocks carries the focused cells between taps; rewards and saving
 * go through flow_, banners through show_.
 */
#include "minigames/oncegame/O_Board_OnceGame.h"

#include <algorithm>
#include <array>
#include <memory>

#include "minigames/blocks/BoardSteps.h"
#include "minigames/oncegame/S_FlowController_OnceGame.h"
#include "platform/anim/Ease.h"

namespace brisora {

namespace {

constexpr int kSide = O_Board_OnceGame::generalBlockCountInAspect;
constexpr float kBoardScaleSeconds = 0.3f;
constexpr float kShowPollSeconds = 0.02f;
// Caps the ending's wait for a banner, so a show that keeps playing cannot hold up the end of the
// game.
constexpr float kShowWaitLimit = 2;

// Top row (y = 10) first; R Red, B Blue, Y Yellow, G Green.
constexpr std::array<const char*, kSide> kTutorialRows = {
    "RGBYRRRYGGR", "BYGGYGYYRGY", "YGGRGBYYGYR", "BRRYGRGRRYY", "YRBGGBBRRYG", "YYGGRBRRYGG",
    "RYBRRYGBBGG", "GYBRBYYGBRG", "GYYGYYBBRRG", "BBBBRBBBBBG", "YRBRYYYYGBR"};

BlockType FromLetter(char c) {
  switch (c) {
    case 'R': return BlockType::Red;
    case 'B': return BlockType::Blue;
    case 'Y': return BlockType::Yellow;
    default: return BlockType::Green;
  }
}

float OutBack(float t) { return platform::anim::EaseValue(platform::anim::Ease::OutBack, t); }

}  // namespace

O_Board_OnceGame::O_Board_OnceGame(uint64_t seed, S_FlowController_OnceGame& flow, PopResultShow& show,
                                   S_CameraController& camera)
    : O_Board(kSide, kSide, seed), flow_(flow), show_(show), camera_(camera) {}

// Rows are stored top first while y counts from the bottom: y = 10 reads row 0 and y = 0 reads row
// 10.
BlockType O_Board_OnceGame::TutorialColor(BlockCell cell) {
  return FromLetter(kTutorialRows[static_cast<size_t>(kSide - 1 - cell.second)][cell.first]);
}

// Each interval is computed from the one before, starting at the same 0.1 as the pop cascade; n
// below 1 gives an empty list.
std::vector<float> O_Board_OnceGame::PopIntervals(int n) {
  std::vector<float> out;
  float interval = 0.1f;
  for (int i = 1; i <= n; ++i) out.push_back(interval = BoardSteps::NextInterval(interval, i));
  return out;
}

// The immediate form sets the duration to 0, which keeps Tick from animating. Otherwise Tick eases
// from the present scale to normalBoardSize, so a change begun midway does not jump.
void O_Board_OnceGame::InitBoardSize(bool isImmediate) {
  widthBlockCount = heightBlockCount = generalBlockCountInAspect;
  if (isImmediate) {
    boardScale_ = normalBoardSize, boardScaleSeconds_ = 0;
    return;
  }
  boardScaleFrom_ = boardScale_, boardScaleAge_ = 0, boardScaleSeconds_ = kBoardScaleSeconds;
}

void O_Board_OnceGame::StartDeal(float wait) {
  // Steps still queued for an earlier board would otherwise act on the new one.
  routine_.Clear();
  routine_.Wait(wait);
  routine_.Then([this] {
    InitBoard(0);
    flow_.SaveOnGoingGame();
  });
}

void O_Board_OnceGame::InitBoard(int) { CreateBlock(); }

void O_Board_OnceGame::CreateBlock() {
  ClearBlockList();
  std::vector<BlockType> colors = {BlockType::Blue, BlockType::Red, BlockType::Purple, BlockType::Yellow,
                                   BlockType::Green};
  // Strikes out one random colour per turn; the upper bound is read anew because the list shrinks.
  for (int i = 0; i < maxColorCount - generalColorCount; ++i)
    colors.erase(colors.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(colors.size()) - 1)(random_));
  existBlockTypes = colors;
  std::uniform_int_distribution<size_t> draw(0, colors.size() - 1);
  // The draws follow x, then y, from the seeded generator, so a changed loop order would deal
  // another board for the same seed.
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) Place(isTutorial ? TutorialColor({x, y}) : colors[draw(random_)], {x, y});
  // The tutorial's layout is fixed, so none of its cells may be recoloured.
  if (!isTutorial) InitBlockForceCount();
  InitBoardCor(0);
}

// Picks one colour in play and recolours random cells of the others until it has
// kForcedColorCells. A colour that already has that many is left alone.
void O_Board_OnceGame::InitBlockForceCount() {
  const BlockType forced =
      existBlockTypes[std::uniform_int_distribution<size_t>(0, existBlockTypes.size() - 1)(random_)];
  std::vector<std::vector<BlockCell>> cells(existBlockTypes.size());
  size_t forcedIndex = 0;
  for (size_t c = 0; c < existBlockTypes.size(); ++c) {
    if (existBlockTypes[c] == forced) forcedIndex = c;
    for (int x = 0; x < kSide; ++x)
      for (int y = 0; y < kSide; ++y)
        if (At({x, y})->Type() == existBlockTypes[c]) cells[c].push_back({x, y});
  }
  std::vector<size_t> donors;
  while (static_cast<int>(cells[forcedIndex].size()) < kForcedColorCells) {
    donors.clear();
    for (size_t c = 0; c < cells.size(); ++c)
      if (c != forcedIndex && !cells[c].empty()) donors.push_back(c);
    if (donors.empty()) break;
    // The donor colour is drawn first and a cell of it second, so a colour with few cells is as
    // likely to give one as a colour with many.
    auto& from = cells[donors[std::uniform_int_distribution<size_t>(0, donors.size() - 1)(random_)]];
    const size_t pick = std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_);
    const BlockCell cell = from[pick];
    // The lists change along with the board, so the loop's count stays right without another scan.
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(pick));
    cells[forcedIndex].push_back(cell);
    Remove(cell);
    Place(forced, cell);
  }
}

void O_Board_OnceGame::InitBoardCor(int startHeight) {
  BoardSteps::AppearRows(*this, routine_, startHeight, [this] { isPossibleTouch = true; });
}

// Restores a kept board without the row-by-row appearance: sprites are switched on at once.
// AfterSettle then decides whether it can be played or is already at a dead end.
void O_Board_OnceGame::InitBoard(int, const BlockMap& settingBlockList) {
  ClearBlockList();
  routine_.Clear();
  // Cells outside the board are dropped, and a cell already taken keeps its first block.
  for (const auto& [cell, type] : settingBlockList)
    if (Inside(cell) && !At(cell)) Place(type, cell);
  // The colours in play are those of the kept board, so refill and the colour panel offer them.
  existBlockTypes.clear();
  // Types after Purple in the enum are not offered as colours; each colour is listed once.
  for (const auto& [cell, type] : settingBlockList)
    if (static_cast<int>(type) <= static_cast<int>(BlockType::Purple) &&
        std::find(existBlockTypes.begin(), existBlockTypes.end(), type) == existBlockTypes.end())
      existBlockTypes.push_back(type);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (O_Block* b = At({x, y})) b->ActiveBlockSprite(true);
  AfterSettle();
}

// Puts a random colour in play into each empty cell, with taps closed until the new blocks have
// been shown.
void O_Board_OnceGame::FillEmpty() {
  isPossibleTouch = false;
  int lowest = kSide;
  if (existBlockTypes.empty()) return;
  std::uniform_int_distribution<size_t> draw(0, existBlockTypes.size() - 1);
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      if (!At({x, y})) {
        Place(existBlockTypes[draw(random_)], {x, y});
        lowest = std::min(lowest, y);
      }
  // Cells filled at y = 9 and y = 4 give a start height of 4. If none was filled, lowest is still
  // kSide and 0 is used.
  InitBoardCor(lowest == kSide ? 0 : lowest);
}

void O_Board_OnceGame::TapCell(BlockCell cell) {
  // Shuffle and refill work on the whole board, so while one is armed they are left to
  // TapBackground.
  if (!isPossibleTouch || nowItemState == ItemType::BlockShuffle || nowItemState == ItemType::Refill) return;
  if (O_Block* block = At(cell)) TouchBlock(*block);
}

void O_Board_OnceGame::TapBackground() {
  if (!isPossibleTouch) return;
  // Copied first, because Shuffle itself calls UseItem(None) and SpendItem must still report which
  // item was used.
  const ItemType item = nowItemState;
  if (item == ItemType::Refill) {
    // Returning here skips SpendItem, so a refill on a full board costs nothing.
    if (IsFullBlock()) return;
    FillEmpty();
  } else if (item == ItemType::BlockShuffle) {
    Shuffle();
  } else {
    return;
  }
  SpendItem(item);
}

void O_Board_OnceGame::SpendItem(ItemType item) {
  UseItem(ItemType::None);
  if (onItemSpent) onItemSpent(item);
}

// Taps stay closed for the time ShuffleBlocks returns. The new layout may itself be a dead end, so
// it is checked before play goes on.
void O_Board_OnceGame::Shuffle() {
  isPossibleTouch = false;
  const float wait = ShuffleBlocks();
  UseItem(ItemType::None);
  routine_.Wait(wait);
  routine_.Then([this] {
    if (CheckClear())
      ClearPopBlock();
    else
      isPossibleTouch = true;
  });
}

// Recolours the block focused by the earlier tap, whose cell is the first in linkedBlocks; without
// one, or while taps are closed, it does nothing. The new colour can remove the last possible
// group, hence the check at the end.
void O_Board_OnceGame::UseChangeColor(BlockType target) {
  if (linkedBlocks.empty() || !isPossibleTouch) return;
  if (O_Block* b = At(linkedBlocks.front())) b->ChangeColor(target);
  SpendItem(ItemType::ChangeColor);
  if (onChangeColorPanel) onChangeColorPanel(false, {}, target);
  UnfocusAllBlocks();
  if (CheckClear())
    ClearPopBlock();
  else
    isPossibleTouch = true;
}

bool O_Board_OnceGame::Accepts(const std::vector<BlockCell>& list) const {
  return AcceptsGroup(list, false);
}

// A tap on an unfocused block gathers and focuses cells; a tap on a focused one acts on them. The
// armed item decides which cells those are: all of one colour, a single block, or by default the
// linked group.
void O_Board_OnceGame::TouchBlock(O_Block& block) {
  const BlockCell cell = block.Grid();
  if (!block.Focused()) {
    linkedBlocks.clear();
    switch (nowItemState) {
      case ItemType::DestroyAll1Color:
        CheckSameColorBlocks(cell);
        FocusBlocks(linkedBlocks);
        break;
      case ItemType::ChangeColor:
        linkedBlocks.push_back(cell);
        // The panel opens only when the focus was accepted; UseChangeColor later takes the cell
        // from linkedBlocks.
        if (FocusBlocks(linkedBlocks) && onChangeColorPanel) onChangeColorPanel(true, cell, block.Type());
        break;
      case ItemType::Destroy1Block:
        linkedBlocks.push_back(cell);
        FocusBlocks(linkedBlocks);
        break;
      default:
        CheckLinkedBlocks(cell, block.Type(), DirType::Center, linkedBlocks, false);
        if (FocusBlocks(linkedBlocks)) Play(SoundName::PlumButtonClick);
        break;
    }
    isFocusingBlock = true;
    return;
  }
  const ItemType item = nowItemState;
  switch (item) {
    case ItemType::DestroyAll1Color:
      linkedBlocks.clear();
      CheckSameColorBlocks(cell);
      PopBlocks(linkedBlocks);
      SpendItem(item);
      break;
    case ItemType::Destroy1Block:
      linkedBlocks.assign(1, cell);
      PopBlocks(linkedBlocks);
      SpendItem(item);
      break;
    // The second tap changes nothing here, since the colour comes through UseChangeColor.
    case ItemType::ChangeColor: break;
    default:
      FindGroup(cell);
      PopBlocks(linkedBlocks);
      break;
  }
  isFocusingBlock = false;
}

bool O_Board_OnceGame::FocusBlocks(const std::vector<BlockCell>& list) {
  if (!Accepts(list)) return false;
  const FocusedGroup group = FocusCells(list, BlockType::Blue);
  flow_.FocusBlock(true, group.count, group.color);
  return true;
}

// A refused group returns false before anything changes, so taps stay open. An accepted one closes
// them until AfterSettle.
bool O_Board_OnceGame::PopBlocks(const std::vector<BlockCell>& list) {
  if (!Accepts(list)) return false;
  isPossibleTouch = false;
  PopBlocksCor(list, static_cast<int>(list.size()));
  flow_.FocusBlock(false, 0, BlockType::Blue);
  return true;
}

void O_Board_OnceGame::UnfocusAllBlocks() {
  O_Board::UnfocusAllBlocks();
  flow_.FocusBlock(false, 0, BlockType::Blue);
}

void O_Board_OnceGame::PopBlocksCor(std::vector<BlockCell> list, int gainScoreBlockCount) {
  // Read now, because AfterPopSequence needs the colour after the blocks have popped.
  const BlockType color = list.empty() || !At(list.front()) ? BlockType::Blue : At(list.front())->Type();
  comboPopCount_ = 0;
  // The shake grows with the group: 2 blocks give 0.01, 11 blocks 0.055.
  const float power = 0.005f + static_cast<float>(list.size() - 1) * 0.005f;
  float interval = 0.1f;
  // `interval` is a local captured by reference, so PopCascade has to ask for its intervals before
  // it returns; a queued call would reach a variable that is gone.
  BoardSteps::PopCascade(
      *this, routine_, std::move(list), [&interval](int n) { return interval = BoardSteps::NextInterval(interval, n); },
      [this, power](O_Block& b, int n, BlockCell cell) {
        // Coloured blocks climb in pitch, 1, 1.05, 1.1 and so on; others play at 1 and do not
        // advance the climb.
        const bool pitched = b.Type() != BlockType::Count && b.IsColor();
        Play(SoundName::PlumBlockPop, pitched ? 1 + 0.05f * static_cast<float>(comboPopCount_++) : 1);
        if (onPopParticle) onPopParticle(b.Type(), n, cell);
        if (n >= 6) camera_.ShakeCameraPos(0.05f, power, 1);
      },
      [this, gainScoreBlockCount, color](std::vector<BlockCell> popped) {
        AfterPopSequence(std::move(popped), gainScoreBlockCount, color);
      });
}

// The largest tier is tested first, so one pop earns one reward: 11 or more is Awesome with 2
// keys, 8 to 10 Cool with 1 key, 6 or 7 Good with coins alone. Fewer than 6 show no banner.
void O_Board_OnceGame::AfterPopSequence(std::vector<BlockCell> list, int n, BlockType color) {
  float zoom = 0;
  MainGameShowType banner = MainGameShowType::None;
  if (n >= 11) {
    banner = MainGameShowType::Awesome, zoom = 0.92f, ++flow_.popAwesomeCount;
    flow_.GainCoin(mainGameRewardCoinPopAwesome), flow_.GainKey(2);
  } else if (n >= 8) {
    banner = MainGameShowType::Cool, zoom = 0.95f, ++flow_.popCoolCount;
    flow_.GainCoin(mainGameRewardCoinPopCool), flow_.GainKey(1);
  } else if (n >= 6) {
    banner = MainGameShowType::Good, zoom = 0.97f, ++flow_.popGoodCount;
    flow_.GainCoin(mainGameRewardCoinPopGood);
  }
  if (banner != MainGameShowType::None) {
    Play(SoundName::PlumGoodPop);
    show_.ActiveMainGameShow(banner);
  }
  flow_.AfterPopBlock(n, color);
  camera_.ShakeCameraSize(zoom);
  routine_.Wait(0.2f);
  // `mutable` lets the captured list be moved onwards rather than copied.
  routine_.Then([this, list = std::move(list)]() mutable { UpdateBoardCor(std::move(list)); });
}

void O_Board_OnceGame::UpdateBoardCor(std::vector<BlockCell> list) {
  BoardSteps::FallAndClose(*this, routine_, std::move(list), [this] { AfterSettle(); });
}

// A settled board: at a dead end the board ends, else the game is kept and takes taps again.
void O_Board_OnceGame::AfterSettle() {
  if (CheckClear()) {
    ClearPopBlock();
    return;
  }
  // Saved before taps open, so the kept game is a settled board.
  flow_.SaveOnGoingGame();
  isPossibleTouch = true;
}

void O_Board_OnceGame::ClearPopBlock() {
  // Dropped before the ending plays, so a finished board is not left to be resumed.
  flow_.DropOnGoingGame();
  ClearPopBlockCor();
}

void O_Board_OnceGame::ClearPopBlockCor() {
  // Read before the steps below empty the board; EndShows needs to know whether blocks were left
  // over.
  const bool blocksLeft = BlockCount() > 0;
  camera_.ShakeCameraPos(1, 0.6f / kSide, 40);
  if (blocksLeft) {
    routine_.Wait(1.01f);
    float interval = 0.1f;
    int row = 0;
    // Rows are scanned now, from the top down, while the pops are queued to run one row at a time
    // with a wait after each.
    for (int y = kSide - 1; y >= 0; --y) {
      bool any = false;
      for (int x = 0; x < kSide; ++x) any = any || At({x, y});
      // An empty row adds no wait and does not advance the interval.
      if (!any) continue;
      interval = BoardSteps::NextInterval(interval, ++row);
      for (int x = 0; x < kSide; ++x) {
        routine_.Then([this, x, y] {
          // Looked up when the step runs, not when it is queued, so an empty cell is passed over
          // without score or sound.
          O_Block* b = At({x, y});
          if (!b) return;
          comboPopCount_ = 0;
          flow_.GainScoreRemainBlock();
          b->PopBlock();
          Play(SoundName::PlumBlockPop);
          if (onPopParticle) onPopParticle(b->Type(), 3, {x, y});
          camera_.ShakeCameraPos(0.05f, 0.01f, 1);
          // Last, because the particle call above still reads the block's type.
          Remove({x, y});
        });
      }
      routine_.Wait(interval);
    }
  }
  EndShows(blocksLeft);
}

// Queues the ending: wait for a running banner, then Perfect with three firework sounds and
// another wait if the board was emptied, then Clear, and finally EndUIShow.
void O_Board_OnceGame::EndShows(bool blocksLeft) {
  // Shared, because the poll has to queue itself again after this method has returned.
  auto waitShow = std::make_shared<std::function<void()>>();
  *waitShow = [this, waitShow] {
    if (show_.IsPlaying() && showWait_ < kShowWaitLimit) {
      showWait_ += kShowPollSeconds;
      // Both calls put their step at the front, so the later one runs first: a 0.02 s wait, then
      // this poll again, ahead of the rest of the ending. The limit of 2 allows about 100 polls.
      routine_.ThenFirst(*waitShow);
      routine_.WaitFirst(kShowPollSeconds);
    }
  };
  auto clear = [this] {
    routine_.Then([this] { show_.ActiveMainGameShow(MainGameShowType::Clear); });
    routine_.Wait(0.2f);
    routine_.Then([this] { Play(SoundName::PlumClear); });
    routine_.Wait(0.8f);
    routine_.Then([this] { flow_.EndUIShow(); });
  };
  routine_.Then([this] { showWait_ = 0; });
  routine_.Then([waitShow] { (*waitShow)(); });
  if (!blocksLeft) {
    routine_.Then([this] { show_.ActiveMainGameShow(MainGameShowType::Perfect); });
    routine_.Wait(0.2f);
    routine_.Then([this] { Play(SoundName::PlumPerfect); });
    routine_.Wait(0.5f);
    for (int i = 0; i < 3; ++i) {
      routine_.Then([this] { Play(SoundName::PlumFirework); });
      routine_.Wait(0.05f);
    }
    // Set back so that the wait for the Perfect banner gets the full limit of its own.
    routine_.Then([this] { showWait_ = 0; });
    routine_.Then([waitShow] { (*waitShow)(); });
  }
  clear();
  // The function holds a shared pointer to itself; emptying it breaks that cycle so it can be
  // freed.
  routine_.Then([waitShow] { *waitShow = nullptr; });
}

void O_Board_OnceGame::Tick(float dt) {
  if (boardScaleAge_ < boardScaleSeconds_) {
    // The age is capped at the duration, so the ratio ends at 1. OutBack runs past its target
    // before settling, so the board briefly overshoots its size.
    boardScaleAge_ = std::min(boardScaleSeconds_, boardScaleAge_ + dt);
    boardScale_ = boardScaleFrom_ + (normalBoardSize - boardScaleFrom_) * OutBack(boardScaleAge_ / boardScaleSeconds_);
  }
  // Queued steps run before the blocks, camera and shows are advanced, so what a step starts
  // already moves in this frame.
  routine_.Tick(dt);
  TickBlocks(dt);
  camera_.Tick(dt);
  show_.Tick(dt);
}

}  // namespace brisora
