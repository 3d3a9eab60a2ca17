#pragma once
// The focused group's panel of a block game: "x n = points" (or "x n" without points) beside the
// block of the group's colour. It opens upwards in 0.2 s, punches its text at each new group and
// closes downwards; it is drawn only when what it shows changes.

#include "minigames/blocks/O_Block.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace brisora {

class GroupPanelView {
 public:
  static constexpr int kNoPoints = -1;

  void Draw(platform::GameObject* panel, platform::ui::Label* text, platform::ui::Image* icon, bool shown, int blockCount,
            int gainScore, BlockType type);

 private:
  bool shown_ = false;
  int count_ = -1, score_ = -1;
  BlockType type_ = BlockType::Red;
};

}  // namespace brisora
