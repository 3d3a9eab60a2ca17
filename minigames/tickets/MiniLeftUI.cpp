/*
 * Draws the count and the remaining time at the start and again on each tick or change event,
 * reading both afresh from the ticket counter.
 */
#include "minigames/tickets/MiniLeftUI.h"

#include "minigames/tickets/MiniLeftCounter.h"
#include "minigames/tickets/MiniLeftEvents.h"
#include "minigames/tickets/TimeSpanText.h"

namespace brisora {

std::string MiniLeftUI::LeftTimeText(int64_t leftTicks) {
  // Part seconds are dropped and whole hours wrap away: 1800 s read "30:0", and 3660 s would read
  // "1:0".
  const int64_t seconds = leftTicks / TimeSpanText::kTicksPerSecond;
  return std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60);
}

void MiniLeftUI::Start() {
  SetUI();
  MiniLeftEvents& events = MiniLeftEvents::Current();
  onTick_ = events.OnLeftTickEvent.Subscribe(this, [this] { SetUI(); });
  onChange_ = events.OnChangeMiniLeftEvent.Subscribe(this, [this] { SetUI(); });
}

void MiniLeftUI::SetUI() {
  if (platform::ui::Label* count = leftCountText.get())
    count->set_text(std::to_string(MiniLeftCounter::Count(miniGameType)));
  const MiniLeftCounter* counter = MiniLeftCounter::Instance();
  // The count comes from a static method, but the remaining time needs an active counter; without
  // one the label keeps its text.
  if (platform::ui::Label* time = leftTimeText.get(); time && counter)
    time->set_text(LeftTimeText(counter->Left(miniGameType)));
}

void MiniLeftUI::Use() { MiniLeftCounter::Use(miniGameType, MiniGameNames::LogName(miniGameType)); }

}  // namespace brisora
