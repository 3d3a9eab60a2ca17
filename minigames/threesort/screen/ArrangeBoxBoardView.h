#pragma once
// Draws the board's boxes: one image per pooled box under the board, each at its slot (line,
// index) at startX + xDistance x line, startY + yDistance x index, grown in over 0.3 s when placed
// or moved, flashed white and shrunk away when popped, ringed while selected. Special boxes wear a
// letter. Nothing is made or freed per frame.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class ArrangeBox;
class ArrangeBoxGame;

class ArrangeBoxBoardView : public platform::Behaviour<ArrangeBoxBoardView> {
 public:
  platform::Weak<ArrangeBoxGame> arrangeBoxGame;  // scene
  float startX = -190, xDistance = 190, startY = -450, yDistance = 150, boxSize = 140;  // scene

  // The box's body colour, by its colour value (or its kind for a special box).
  static platform::Color BodyColor(const ArrangeBox& box);
  platform::Vector2 GetBoxPosition(int line, int index) const;

  void Start() override;
  void LateUpdate() override;

 private:
  struct Drawn {
    const ArrangeBox* box = nullptr;
    platform::ui::Image* body = nullptr;
    platform::ui::Image* ring = nullptr;
    platform::ui::RectTransform* rect = nullptr;
  };
  void Draw(Drawn& d) const;

  std::vector<Drawn> drawn_;
};

}  // namespace brisora
