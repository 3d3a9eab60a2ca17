/*
 * Waits for the board's over event, then opens the result popup and gives it the score held at
 * that moment.
 */
#include "minigames/threesort/screen/ArrangeBoxGameOver.h"

#include "minigames/result/MiniGameClearUI.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "platform/core/GameObject.h"

namespace brisora {

void ArrangeBoxGameOver::Start() {
  if (ArrangeBoxGame* game = arrangeBoxContainer.get())
    onOver_ = game->Board().board.OverContainerEvent.Subscribe(this, [this] { OverContainer(); });
}

void ArrangeBoxGameOver::OverContainer() {
  MiniGameClearUI* result = gameOverPopup.get();
  ArrangeBoxGame* game = arrangeBoxContainer.get();
  // A popup that is already open is left alone, so a repeated event does not set the score again.
  if (!result || !game || result->gameObject()->activeSelf()) return;
  result->gameObject()->SetActive(true);
  result->SetScore(game->Board().score.Score());
}

}  // namespace brisora
