/*
 * Polls the board each frame and copies its numbers to the widgets, while the shake alone is
 * driven by an event. The last shown values start at -1, so the first pass writes even a score or
 * count of 0.
 */
#include "minigames/threesort/screen/ArrangeBoxHud.h"

#include <string>

#include "app/widgets/NumberText.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "minigames/threesort/screen/HorizontalVibration.h"
#include "platform/core/GameObject.h"

namespace brisora {

void ArrangeBoxHud::Start() {
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (!game) return;
  onShake_ = game->Board().popControl.OnShake.Subscribe(this, [this] {
    if (HorizontalVibration* v = horizontalVibration.get()) v->Vibration();
  });
}

// Serves both items, with the caller's shownCount as each one's memory. The gauge is set before
// the early return because it can move while the count stays the same; the dot and the text wait
// for a new count.
void ArrangeBoxHud::Show(const ArrangeBoxItem& item, const ItemLook& look, int& shownCount) {
  if (platform::ui::RectTransform* fill = look.fillImage.get()) fill->set_anchorMax({1, item.FillAmount()});
  if (item.NowCount() == shownCount) return;
  shownCount = item.NowCount();
  if (platform::GameObject* dot = look.multiDot.get()) dot->SetActive(item.ShowsDot());
  if (platform::ui::Label* count = look.countText.get()) count->set_text(std::to_string(shownCount));
}

void ArrangeBoxHud::LateUpdate() {
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (!game) return;
  const ThreeSortBoard& board = game->Board();
  if (board.score.Score() != shownScore_) {
    shownScore_ = board.score.Score();
    if (NumberText* text = numberText.get()) text->SetText(shownScore_);
  }
  if (platform::ui::RectTransform* fever = feverSlider.get()) fever->set_anchorMax({board.fever.Gauge(), 1});
  Show(board.bombItem, bombLook, shownBombs_);
  Show(board.hammerItem, hammerLook, shownHammers_);
}

}  // namespace brisora
