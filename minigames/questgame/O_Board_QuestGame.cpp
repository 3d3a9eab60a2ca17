/*
 * Runs a quest board from its filling to its final clearing, as a chain of steps queued on
 * routine_ and played by Tick. A tap focuses a group and a second tap pops it; the pop is followed
 * by the fall, the report to the flow and the clear check, which either opens the board to touch
 * again or pops what is left. isPossibleTouch stays off along that chain, so no tap can start a
 * second one.
 */
#include "minigames/questgame/O_Board_QuestGame.h"

#include <algorithm>
#include <memory>
#include <set>

#include "minigames/blocks/BoardSteps.h"
#include "minigames/questgame/S_FlowController_QuestGame.h"
#include "tower/core/config/VarList.h"

namespace brisora {

// The flow and the camera are held by reference, so both must outlive the board.
O_Board_QuestGame::O_Board_QuestGame(uint64_t seed, S_FlowController_QuestGame& flow, S_CameraController& camera)
    : O_Board(kSide, kSide, seed), flow_(flow), camera_(camera) {}

int O_Board_QuestGame::CountOf(BlockType type) const {
  int n = 0;
  for (int x = 0; x < widthBlockCount; ++x)
    for (int y = 0; y < heightBlockCount; ++y)
      if (const O_Block* b = At({x, y}); b && b->Type() == type) ++n;
  return n;
}

void O_Board_QuestGame::InitBoard(PlumQuestType kind) {
  nowPlumQuestType = kind;
  // Steps still queued for the previous board would act on the new blocks, so they go first.
  routine_.Clear();
  ClearBlockList();
  const int w = widthBlockCount, h = heightBlockCount;
  // This start value matches no cell, so quests without a special block fill the whole board by
  // the other rules.
  BlockCell special{-1, -1};
  // The bottom block starts in the 3 by 3 cells at the high end of both axes, the count block in a
  // 2 by 2 area further in. On a side of 8 that means 5 to 7 and 4 to 5 on each axis.
  if (kind == PlumQuestType::ShouldBottomBlock)
    special = {std::uniform_int_distribution<int>(w - 3, w - 1)(random_), std::uniform_int_distribution<int>(h - 3, h - 1)(random_)};
  else if (kind == PlumQuestType::PopCountBlock)
    special = {std::uniform_int_distribution<int>(w - 4, w - 3)(random_), std::uniform_int_distribution<int>(h - 4, h - 3)(random_)};
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      BlockType color = DrawColor();
      if (BlockCell{x, y} == special) {
        if (kind == PlumQuestType::ShouldBottomBlock)
          Place(BlockType::Bottom, {x, y});
        else
          Place(BlockType::Count, {x, y}, VarList::countBlockValue);
        continue;
      }
      // Columns are filled in order of x, so the neighbour at x - 1 is already placed when the row
      // below the top compares colours with it.
      if (kind == PlumQuestType::PopOneHitBlocks) {
        if (y == h - 1) {
          Place(BlockType::OneHit, {x, y});
          continue;
        }
        // No two side-by-side cells of the row under the one-hit row share a colour.
        if (y == h - 2 && x > 0)
          while (color == At({x - 1, y})->Type()) color = DrawColor();
      }
      Place(color, {x, y});
    }
  // The cast relies on the colour quests having the same values as their block colours.
  if (IsColorQuest(kind)) RaiseQuestColor(static_cast<BlockType>(kind));
  InitBoardCor(kind, 0);
}

// Cells move to the quest colour, each from the kind that has the most (the later one on a tie).
void O_Board_QuestGame::RaiseQuestColor(BlockType quest) {
  // The two lists run in parallel: cells[k] holds the positions of the blocks of kinds[k].
  std::vector<BlockType> kinds;
  std::vector<std::vector<BlockCell>> cells;
  for (int x = 0; x < widthBlockCount; ++x)
    for (int y = 0; y < heightBlockCount; ++y) {
      const BlockType t = At({x, y})->Type();
      auto it = std::find(kinds.begin(), kinds.end(), t);
      // Adding a kind can move the vector's storage, so the iterator is taken anew after the push.
      if (it == kinds.end()) kinds.push_back(t), cells.emplace_back(), it = kinds.end() - 1;
      cells[static_cast<size_t>(it - kinds.begin())].push_back({x, y});
    }
  auto questAt = std::find(kinds.begin(), kinds.end(), quest);
  if (questAt == kinds.end()) kinds.push_back(quest), cells.emplace_back(), questAt = kinds.end() - 1;
  const size_t q = static_cast<size_t>(questAt - kinds.begin());
  while (static_cast<int>(cells[q].size()) < kColorQuestCells) {
    // Starting at q means "none found yet". With two other kinds of 14 cells each, the later one
    // gives first and drops to 13, and the earlier one gives next.
    size_t from = q;
    for (size_t k = 0; k < cells.size(); ++k)
      if (k != q && (from == q || cells[k].size() >= cells[from].size())) from = k;
    // Stops when no other kind has a cell to give; an empty list would also make size() - 1 wrap
    // around in the draw below.
    if (from == q || cells[from].empty()) break;
    const size_t pick = std::uniform_int_distribution<size_t>(0, cells[from].size() - 1)(random_);
    const BlockCell cell = cells[from][pick];
    cells[from].erase(cells[from].begin() + static_cast<std::ptrdiff_t>(pick));
    cells[q].push_back(cell);
    Remove(cell);
    Place(quest, cell);
  }
}

void O_Board_QuestGame::InitBoardCor(PlumQuestType kind, int startHeight) {
  BoardSteps::AppearRows(*this, routine_, startHeight, [this, kind] {
    // The flow returns how long its opening display takes, and touch opens only after that.
    routine_.Wait(flow_.BeforeStageShowSomething(kind));
    routine_.Then([this] { isPossibleTouch = true; });
  });
}

void O_Board_QuestGame::TapCell(BlockCell cell) {
  if (!isPossibleTouch) return;
  if (O_Block* block = At(cell)) TouchBlock(*block);
}

void O_Board_QuestGame::TouchBlock(O_Block& block) {
  FindGroup(block.Grid());
  // Tapping a group that is already focused pops it; otherwise the tap moves the focus to it.
  if (block.Focused())
    PopBlocks(linkedBlocks, true);
  else
    FocusBlocks(linkedBlocks);
}

bool O_Board_QuestGame::Accepts(const std::vector<BlockCell>& list) const {
  return AcceptsGroup(list, true);
}

bool O_Board_QuestGame::FocusBlocks(const std::vector<BlockCell>& list) {
  if (!Accepts(list)) return false;
  // A focus needs at least two colour blocks, so one colour block with special blocks beside it is
  // refused.
  int colours = 0;
  for (const BlockCell& c : list)
    if (const O_Block* b = At(c); b && b->IsColor()) ++colours;
  if (colours < 2) return false;
  const FocusedGroup group = FocusCells(list, BlockType::Red);
  flow_.FocusBlock(true, group.count, group.color);
  return true;
}

void O_Board_QuestGame::UnfocusAllBlocks() {
  O_Board::UnfocusAllBlocks();
  flow_.FocusBlock(false, 0, BlockType::Red);
}

bool O_Board_QuestGame::PopBlocks(const std::vector<BlockCell>& list, bool isGainScore) {
  if (!Accepts(list)) return false;
  isPossibleTouch = false;
  // The scoring count is taken now, while the blocks are still on the board, and the list is
  // passed as a copy because linkedBlocks changes with the next search.
  PopBlocksCor(list, isGainScore ? BoardSteps::ScoringCount(*this, list) : 0);
  flow_.FocusBlock(false, 0, BlockType::Red);
  return true;
}

void O_Board_QuestGame::PopBlocksCor(std::vector<BlockCell> list, int gainScoreBlockCount) {
  const BlockType first = list.empty() || !At(list.front()) ? BlockType::Red : At(list.front())->Type();
  // Comes to 0.005 per block: a group of 6 shakes with 0.03.
  const float power = 0.005f + static_cast<float>(list.size() - 1) * 0.005f;
  // The lambda below holds this local by reference, so PopCascade may call it only before this
  // method returns; the later callbacks capture by value for that reason.
  float interval = 0.1f;
  BoardSteps::PopCascade(
      *this, routine_, std::move(list), [&interval](int n) { return interval = BoardSteps::NextInterval(interval, n); },
      [this, power](O_Block& b, int n, BlockCell cell) {
        if (b.Type() != BlockType::Count) comboPopCount_ = 0;
        if (onSound) onSound(SFX::BlockPop, 1);
        Particle(b, n, cell);
        if (n >= 6) camera_.ShakeCameraPos(0.05f, power, 1);
      },
      [this, gainScoreBlockCount, first](std::vector<BlockCell> popped) {
        camera_.ShakeCameraSize(BoardSteps::SizeRate(gainScoreBlockCount));
        // The flow learns of the popped group before the board falls; the figures that depend on
        // the settled board follow in ReportQuestCount.
        flow_.CheckQuestPopBlock(first, gainScoreBlockCount);
        UpdateBoardCor(std::move(popped));
      });
}

void O_Board_QuestGame::UpdateBoardCor(std::vector<BlockCell> list) {
  BoardSteps::FallAndClose(*this, routine_, std::move(list), [this] {
    // The report comes before the clear check, so the flow has the settled board's figures by
    // then.
    ReportQuestCount();
    if (CheckClear())
      ClearPopBlockCor();
    else
      isPossibleTouch = true;
  });
}

void O_Board_QuestGame::ReportQuestCount() {
  switch (nowPlumQuestType) {
    // Only row 0 counts: a bottom block is reported once it has fallen all the way down.
    case PlumQuestType::ShouldBottomBlock: {
      int n = 0;
      for (int x = 0; x < widthBlockCount; ++x)
        if (const O_Block* b = At({x, 0}); b && b->Type() == BlockType::Bottom) ++n;
      flow_.AfterUpdateBoard(nowPlumQuestType, n);
      break;
    }
    case PlumQuestType::PopCountBlock: flow_.AfterUpdateBoard(nowPlumQuestType, CountOf(BlockType::Count)); break;
    case PlumQuestType::RemainBlockXCount: flow_.AfterUpdateBoard(nowPlumQuestType, BlockCount()); break;
    case PlumQuestType::PopOneHitBlocks: flow_.AfterUpdateBoard(nowPlumQuestType, CountOf(BlockType::OneHit)); break;
    // Counts different kinds, not blocks: three red and one blue give 2, and a special block
    // counts as a kind of its own.
    case PlumQuestType::RemainBlockTypeCount: {
      std::set<BlockType> kinds;
      for (int x = 0; x < widthBlockCount; ++x)
        for (int y = 0; y < heightBlockCount; ++y)
          if (const O_Block* b = At({x, y})) kinds.insert(b->Type());
      flow_.CheckRemainBlockTypeCount(static_cast<int>(kinds.size()));
      break;
    }
    // The remaining quests need no figure from the settled board.
    default: break;
  }
}

void O_Board_QuestGame::ClearPopBlockCor() {
  isPossibleTouch = false;
  camera_.ShakeCameraPos(1, 0.6f / static_cast<float>(widthBlockCount), 40);
  // The pause before the first pop is left out when the board is already empty.
  if (BlockCount() > 0) routine_.Wait(1.01f);
  float interval = 0.1f;
  // Goes from the top row down, while row counts up from 1 to set the pace of the pops.
  for (int y = heightBlockCount - 1, row = 1; y >= 0; --y, ++row) {
    interval = BoardSteps::NextInterval(interval, row);
    for (int x = 0; x < widthBlockCount; ++x) {
      if (!At({x, y})) continue;
      routine_.Then([this, x, y] {
        // The block is looked up again when the step runs, as the queue plays later and a pointer
        // taken while queueing could be stale by then.
        O_Block* b = At({x, y});
        if (!b) return;
        comboPopCount_ = 0;
        b->PopBlock();
        if (onSound) onSound(SFX::BlockPop, 1);
        Particle(*b, 3, {x, y});
        camera_.ShakeCameraPos(0.05f, 0.01f, 1);
        // Comes last, because the burst above still reads the block.
        Remove({x, y});
      });
      routine_.Wait(interval);
    }
  }
  routine_.Wait(1);
  // Queued even for an empty board, so the flow's check follows in either case.
  routine_.Then([this] { flow_.CheckClear(); });
}

void O_Board_QuestGame::Tick(float dt) {
  // The queued steps run first, so a block or a shake they start moves on within the same tick.
  routine_.Tick(dt);
  TickBlocks(dt);
  camera_.Tick(dt);
}

}  // namespace brisora
