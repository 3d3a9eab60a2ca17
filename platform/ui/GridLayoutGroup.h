/*
 * Holds the grid's settings and declares the size queries and Arrange that read them. The setters
 * only store, so a change shows when the layout next runs.
 */
#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a corner.

#include "platform/core/Behaviour.h"
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

class GridLayoutGroup : public Behaviour<GridLayoutGroup, LayoutGroup> {
 public:
  // The order matters: Arrange takes the value modulo 2 as right and divided by 2 as lower.
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cell_; }
  void set_cellSize(Vector2 c) { cell_ = c; }
  Vector2 spacing() const { return spacing_; }
  void set_spacing(Vector2 s) { spacing_ = s; }
  Corner startCorner() const { return corner_; }
  void set_startCorner(Corner c) { corner_ = c; }
  StartAxis startAxis() const { return axis_; }
  void set_startAxis(StartAxis a) { axis_ = a; }
  Constraint constraint() const { return constraint_; }
  void set_constraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return count_; }
  // Kept at 1 or more because the count is used as a divisor.
  void set_constraintCount(int c) { count_ = c < 1 ? 1 : c; }

  void Arrange() override;
  float minWidth() const override;
  float preferredWidth() const override;
  float minHeight() const override;
  float preferredHeight() const override;

 private:
  // Gives at least 1, even when the width cannot hold one cell.
  int ColumnsThatFit(float width) const;
  int RowsThatFit(float height) const;

  Vector2 cell_{100, 100};
  Vector2 spacing_{0, 0};
  Corner corner_ = Corner::UpperLeft;
  StartAxis axis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  // Ignored while the constraint is Flexible.
  int count_ = 2;
};

}  // namespace platform::ui
