/*
 * Shows a board with widgets made once in Build: a grid of tap buttons, one picture per pool
 * block, and a fixed set of bursts. Build must come before Draw, which copies the state of the
 * board and camera onto the widgets each frame. Taps go out through onTapCell as cells, and
 * CellPos is the one mapping from cells to places that buttons, blocks and bursts share. Draw's dt
 * ages only the bursts; blocks and camera advance by their own ticks.
 */
#include "minigames/blocks/view/BlockBoardView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/widgets/UiKit.h"
#include "platform/ui/Button.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;

constexpr std::array<Color, 8> kBodies = {Color::FromBytes(236, 84, 96),  Color::FromBytes(72, 140, 245),
                                          Color::FromBytes(250, 200, 50), Color::FromBytes(90, 190, 100),
                                          Color::FromBytes(160, 95, 220), Color::FromBytes(110, 110, 120),
                                          Color::FromBytes(230, 230, 235), Color::FromBytes(60, 60, 70)};
constexpr float kBurstSeconds = 0.4f;

}  // namespace

Color BlockBoardView::BlockColor(BlockType type) {
  // The clamp keeps a kind outside the table from reading past its ends; it gets the nearest end's
  // colour.
  return kBodies[static_cast<size_t>(std::clamp(static_cast<int>(type), 0, 7))];
}

// poolSize should match the board's pool, since picture i shows pool block i, and maxSide is the
// widest board the buttons can cover.
void BlockBoardView::Build(size_t poolSize, int maxSide) {
  platform::GameObject* root = gameObject();
  const K::Box box{{kCell - 6, kCell - 6}, {}};
  maxSide_ = maxSide;
  const platform::Weak<BlockBoardView> self(this);
  for (int x = 0; x < maxSide; ++x)
    for (int y = 0; y < maxSide; ++y) {
      auto* cell = K::Button("cell_" + std::to_string(x) + "_" + std::to_string(y), root, {{kCell, kCell}, {}},
                             UiPalette::kClear);
      // Holds the view weakly, so a tap that comes after the view is gone does nothing.
      cell->onClick.Add(self, [self, x, y] {
        if (BlockBoardView* v = self.get(); v && v->onTapCell) v->onTapCell({x, y});
      });
      // Stored column by column, the order in which PlaceCells finds them as x * maxSide_ + y.
      cells_.push_back(cell->gameObject());
    }
  drawn_.resize(poolSize);
  for (size_t i = 0; i < poolSize; ++i) {
    Drawn& d = drawn_[i];
    d.image = K::Picture("block" + std::to_string(i), root, box, Color::White());
    d.rect = d.image->gameObject()->GetComponent<platform::ui::RectTransform>();
    // The ring is a child of the block's picture, so it moves, scales and hides with it.
    d.ring = K::Picture("focusLine", d.image->gameObject(), K::Box::Fill({-8, -8}), Color(1, 1, 1, 0.35f))->gameObject();
    d.image->gameObject()->SetActive(false);
  }
  bursts_.resize(kBursts);
  for (int i = 0; i < kBursts; ++i) {
    Burst& b = bursts_[static_cast<size_t>(i)];
    b.image = K::Picture("popParticle" + std::to_string(i), root, box, Color::White());
    b.rect = b.image->gameObject()->GetComponent<platform::ui::RectTransform>();
    b.image->gameObject()->SetActive(false);
    // An age at the full time marks a burst as free for SendBurst.
    b.age = kBurstSeconds;
  }
  PlaceCells(maxSide);
}

platform::Vector2 BlockBoardView::CellPos(float x, float y) const {
  // Centres the board on the origin: with a side of 7, half is 3, so cell 3 lies at 0 and cell 0
  // three cells to the left. The width serves both axes, and fractions place blocks in mid-motion.
  const float half = static_cast<float>(side_ - 1) * 0.5f;
  return {(x - half) * kCell * cellScale_, (y - half) * kCell * cellScale_};
}

platform::Vector2 BlockBoardView::CellPosition(BlockCell cell) const {
  return CellPos(static_cast<float>(cell.first), static_cast<float>(cell.second));
}

platform::Vector3 BlockBoardView::CellWorld(BlockCell cell) const {
  const platform::Vector2 at = CellPosition(cell);
  return transform().TransformPoint({at.x, at.y, 0});
}

// The tap cells of the board's side, moved only when the side or the board's scale changes.
void BlockBoardView::PlaceCells(int side) {
  // Set before the loop because CellPos reads side_; Draw compares both values to decide when to
  // place the cells again.
  side_ = side;
  placedScale_ = cellScale_;
  for (int x = 0; x < maxSide_; ++x)
    for (int y = 0; y < maxSide_; ++y) {
      platform::GameObject* cell = cells_[static_cast<size_t>(x * maxSide_ + y)];
      const bool inside = x < side && y < side;
      cell->SetActive(inside);
      if (inside)
        cell->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition(
            CellPos(static_cast<float>(x), static_cast<float>(y)));
    }
}

void BlockBoardView::SendBurst(BlockType type, int popIndex, BlockCell cell) {
  for (Burst& b : bursts_) {
    // Takes the first burst that has finished; when all are still running, the new one is dropped.
    if (b.age < kBurstSeconds) continue;
    b.age = 0;
    Color tint = BlockColor(type);
    tint.a = 0.8f;
    b.image->set_color(tint);
    b.rect->set_anchoredPosition(CellPos(static_cast<float>(cell.first), static_cast<float>(cell.second)));
    // Later pops of a group burst larger: 1.1 for the first, 2 from the tenth on.
    const float size = 1 + 0.1f * static_cast<float>(std::min(popIndex, 10));
    b.image->transform().set_localScale({size, size, 1});
    b.image->gameObject()->SetActive(true);
    return;
  }
}

void BlockBoardView::Draw(const O_Board& board, const S_CameraController& camera, float boardScale, float dt) {
  // Cells keep the full board's size at rest; the root carries the zoom pulse.
  cellScale_ = board.Width() > 0 ? boardScale * kFullSide / static_cast<float>(board.Width()) : 1;
  // Placing every button is skipped while the side stays the same and the scale has moved by no
  // more than 0.001.
  if (board.Width() != side_ || std::abs(cellScale_ - placedScale_) > 0.001f) PlaceCells(board.Width());
  // A smaller camera size shows the board larger, so the scale is the inverse: a rate of 0.92
  // gives about 1.087.
  const float zoom = 1 / camera.SizeRate();
  transform().set_localScale({zoom, zoom, 1});
  const auto& pool = board.Pool();
  const platform::Vector2 shake{camera.OffsetX() * kCell * kFullSide, camera.OffsetY() * kCell * kFullSide};
  // Walks the pool rather than the cells, so popped blocks that have left the map are still drawn.
  // Blocks beyond the pictures made in Build are not shown.
  for (size_t i = 0; i < pool.size() && i < drawn_.size(); ++i) {
    const O_Block& block = pool[i];
    Drawn& d = drawn_[i];
    platform::GameObject* go = d.image->gameObject();
    const float scale = block.InUse() ? block.DrawScale() * cellScale_ : 0;
    // Covers free blocks as well as those that have not begun to grow in.
    if (scale <= 0) {
      if (go->activeSelf()) go->SetActive(false);
      continue;
    }
    if (!go->activeSelf()) go->SetActive(true);
    d.image->set_color(block.Popping() ? Color::Lerp(BlockColor(block.Type()), Color::White(), 0.5f)
                                       : BlockColor(block.Type()));
    const platform::Vector2 at = CellPos(block.DrawX(), block.DrawY());
    // The shake moves the block pictures only; buttons and bursts keep their places.
    d.rect->set_anchoredPosition({at.x + shake.x, at.y + shake.y});
    go->transform().set_localScale({scale, scale, 1});
    if (d.ring->activeSelf() != block.Focused()) d.ring->SetActive(block.Focused());
  }
  DrawBursts(dt);
}

void BlockBoardView::DrawBursts(float dt) {
  for (Burst& b : bursts_) {
    if (b.age >= kBurstSeconds) continue;
    b.age += dt;
    if (b.age >= kBurstSeconds) {
      b.image->gameObject()->SetActive(false);
      continue;
    }
    Color c = b.image->color();
    // Fades evenly from the 0.8 set in SendBurst: halfway, at 0.2 s, the alpha is 0.4.
    c.a = 0.8f * (1 - b.age / kBurstSeconds);
    b.image->set_color(c);
  }
}

}  // namespace brisora
