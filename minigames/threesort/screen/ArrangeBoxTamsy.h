#pragma once
// The mascot beside the board: after each move (also a refused one) it looks away with a random
// face for 0.2 s, then turns toward the line the box went to (left, middle, right) with its
// watching face. A new move replaces a turn still to come.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class ArrangeBoxGame;

class ArrangeBoxTamsy : public platform::Behaviour<ArrangeBoxTamsy> {
 public:
  static constexpr float kTurnDelay = 0.2f;

  platform::Weak<ArrangeBoxGame> arrangeBoxGame;        // scene
  platform::Weak<platform::ui::Label> tamsySpriteRenderer;  // scene: the face
  std::vector<std::string> tamsySprites;                // scene: the random faces
  std::string drawSprite;                               // scene: the watching face
  float lookOffset = 40;                                // scene: how far a turn moves the face

  // The animator's "Index": 0 while looking away, then 1 left, 2 middle, 3 right.
  int Index() const { return index_; }
  void Move(int line);

  void Start() override;
  void Update() override;

 private:
  void SetRandomSprite();

  int index_ = 2;
  int pendingIndex_ = 0;
  float turnIn_ = 0;
  platform::Subscription onMove_;
};

}  // namespace brisora
