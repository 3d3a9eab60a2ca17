/*
 * Keeps two labels current through two events: the tick event redraws the time, the change event
 * redraws the count and rechecks the offer. A tap spends a ticket where the entry needs one, then
 * hands sceneName to moveScene.
 */
#include "minigames/list/ToMiniGameButton.h"

#include <cstdio>

#include "minigames/tickets/MiniLeftAdsButton.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "minigames/tickets/MiniLeftEvents.h"
#include "minigames/tickets/TimeSpanText.h"

namespace brisora {

// 425 seconds give 425 / 60 = 7 and 425 % 60 = 5, so "07:05". Parts of a second are cut off, and
// minutes wrap at the hour: 3600 seconds show "00:00".
std::string ToMiniGameButton::LeftTimeText(int count, int64_t leftTicks) {
  if (count >= MiniLeftCounter::MAX_LEFT_MINI) return "00:00";
  const int64_t seconds = leftTicks / TimeSpanText::kTicksPerSecond;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

// The count is redrawn at once, the time label with the next tick event; Start fills that one the
// first time.
void ToMiniGameButton::OnEnable() {
  SetText();
  MiniLeftEvents& events = MiniLeftEvents::Current();
  onTick_ = events.OnLeftTickEvent.Subscribe(this, [this] { SetLeftTimeText(); });
  onChange_ = events.OnChangeMiniLeftEvent.Subscribe(this, [this] { SetText(); });
}

void ToMiniGameButton::OnDisable() {
  onTick_ = {};
  onChange_ = {};
}

void ToMiniGameButton::SetText() {
  if (platform::ui::Label* text = miniLeftCountText.get())
    text->set_text(std::to_string(MiniLeftCounter::Count(miniGameType)) + "/" +
                   std::to_string(MiniLeftCounter::MAX_LEFT_MINI));
  CheckAdsButton();
}

void ToMiniGameButton::CheckAdsButton() {
  if (MiniLeftAdsButton* offer = adsOffer.get()) offer->CheckAdsButton();
}

void ToMiniGameButton::SetLeftTimeText() {
  const MiniLeftCounter* counter = MiniLeftCounter::Instance();
  platform::ui::Label* text = leftTimeText.get();
  // Without a counter there is no remaining time to read, so the label keeps its text.
  if (!counter || !text) return;
  text->set_text(LeftTimeText(MiniLeftCounter::Count(miniGameType), counter->Left(miniGameType)));
}

void ToMiniGameButton::OnStartGame() {
  if (spendsTicket) {
    // Checked before Use, so an entry without tickets neither spends nor opens; one with
    // spendsTicket false skips both steps.
    if (MiniLeftCounter::Count(miniGameType) < 1) return;
    MiniLeftCounter::Use(miniGameType, MiniGameNames::LogName(miniGameType));
  }
  if (moveScene) moveScene(sceneName);
}

}  // namespace brisora
