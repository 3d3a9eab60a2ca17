#pragma once
// Draws the board's boxes: one image per pooled box under the board, each at its slot (line,
// index) at startX + xDistance x line, startY + yDistance x index, grown in over 0.3 s when placed
// or moved, flashed white and shrunk away when popped, ringed while selected. Special boxes wear a
// letter. A popping box sends a burst from a small pool (tinted by the box's colour; none when all
// are flying). Nothing is made or freed per frame.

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

  static constexpr int kBursts = 12;
  static constexpr float kBurstSeconds = 0.4f;

  // The burst's tint of a colour value; white outside the table.
  static platform::Color ParticleColor(int colorValue);

  void Start() override;
  void LateUpdate() override;

 private:
  struct Drawn {
    const ArrangeBox* box = nullptr;
    platform::ui::Image* body = nullptr;
    platform::ui::Image* ring = nullptr;
    platform::ui::RectTransform* rect = nullptr;
    bool wasActive = false;
  };
  struct Burst {
    platform::ui::Image* image = nullptr;
    platform::ui::RectTransform* rect = nullptr;
    float age = kBurstSeconds;
  };
  void Draw(Drawn& d);
  void SendBurst(const ArrangeBox& box);
  void DrawBursts();

  std::vector<Drawn> drawn_;
  std::vector<Burst> bursts_;
};

}  // namespace brisora
