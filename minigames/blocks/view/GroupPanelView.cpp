/*
 * Compares the requested state with the last one drawn and returns early when they match, so a
 * call in every frame does not restart the tweens.
 */
#include "minigames/blocks/view/GroupPanelView.h"

#include <string>

#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/blocks/view/PanelMotion.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

void GroupPanelView::Draw(platform::GameObject* panel, platform::ui::Label* text, platform::ui::Image* icon, bool shown,
                          int blockCount, int gainScore, BlockType type) {
  const bool changed = blockCount != count_ || gainScore != score_ || type != type_;
  // While the panel stays hidden, a changed count, score or colour is neither drawn nor stored.
  if (shown == shown_ && (!shown || !changed)) return;
  shown_ = shown, count_ = blockCount, score_ = gainScore, type_ = type;
  PanelMotion::ShowY(panel, shown, 0.2f);
  // Closing leaves the old text and colour in place while the panel shrinks.
  if (!shown) return;
  if (text) {
    std::string line = "x " + std::to_string(blockCount);
    // Four blocks worth 80 points read "x 4 = 80"; with kNoPoints just "x 4".
    if (gainScore != kNoPoints) line += " = " + std::to_string(gainScore);
    text->set_text(line);
    PanelMotion::Punch(text->transform());
  }
  if (icon) icon->set_color(BlockBoardView::BlockColor(type));
}

}  // namespace brisora
