/*
 * Runs as a small timed state machine: Start hooks Move to the board's move event, Move arms
 * turnIn_, and Update counts it down, then applies pendingIndex_ to the face and its position.
 */
#include "minigames/threesort/screen/ArrangeBoxTamsy.h"

#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void ArrangeBoxTamsy::Start() {
  if (platform::ui::Label* face = tamsySpriteRenderer.get()) face->set_text(drawSprite);
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (!game) return;
  onMove_ = game->Board().select.MoveEvent.Subscribe(this, [this](int line) { Move(line); });
}

void ArrangeBoxTamsy::SetRandomSprite() {
  platform::ui::Label* face = tamsySpriteRenderer.get();
  if (!face || tamsySprites.empty()) return;
  face->set_text(tamsySprites[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(tamsySprites.size())))]);
}

void ArrangeBoxTamsy::Move(int line) {
  if (line < 0 || line > 2) return;
  turnIn_ = 0;
  pendingIndex_ = line == 0 ? 1 : line == 1 ? 2 : 3;
  index_ = 0;
  SetRandomSprite();
  turnIn_ = kTurnDelay;
}

void ArrangeBoxTamsy::Update() {
  if (turnIn_ <= 0) return;
  turnIn_ -= platform::Time::deltaTime();
  if (turnIn_ > 0) return;
  index_ = pendingIndex_;
  platform::ui::Label* face = tamsySpriteRenderer.get();
  if (!face) return;
  face->set_text(drawSprite);
  // With lookOffset at 40, index_ 1, 2 and 3 give x -40, 0 and 40; y is set to 0 each time.
  if (auto* rect = face->gameObject()->GetComponent<platform::ui::RectTransform>())
    rect->set_anchoredPosition({lookOffset * static_cast<float>(index_ - 2), 0});
}

}  // namespace brisora
