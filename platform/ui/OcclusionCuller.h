#pragma once
// Finds the UI items that cannot be seen because opaque items drawn after them wholly cover
// them, so the overlay pass skips them. Items are offered from the top down; an opaque,
// axis-aligned item becomes a cover for the items below it. A cover's inner edges are pulled in
// by a margin (a target pixel) so rounding never uncovers a sliver.

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/CanvasWalker.h"

namespace platform::ui {

class OcclusionCuller {
 public:
  static constexpr int kMaxCovers = 4;

  // `screen`: the visible area in canvas world units; `margin`: one target pixel in those units.
  void Begin(const Rect& screen, float margin);
  // The next item down: true when covers above hide it (its own area then hides nothing).
  bool Hidden(const UiItem& item, const std::vector<Rect>& clips);
  // A cover spans the whole screen: nothing below the overlay can be seen.
  bool screenCovered() const { return screenCovered_; }

 private:
  void AddCover(Rect area);

  Rect screen_{};
  float margin_ = 0;
  std::array<Rect, kMaxCovers> covers_{};
  int count_ = 0;
  bool screenCovered_ = false;
};

}  // namespace platform::ui
