/*
 * Shows the ticket count while enabled and turns a tap into one spent ticket followed by the scene
 * move. Each redraw of the count also makes the advertisement offer check itself again.
 */
#include "minigames/list/MiniGameRestartButton.h"

#include "app/display/TimeScaleSetter.h"
#include "minigames/tickets/MiniLeftAdsButton.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "minigames/tickets/MiniLeftEvents.h"

namespace brisora {

void MiniGameRestartButton::OnEnable() {
  onChange_ = MiniLeftEvents::Current().OnChangeMiniLeftEvent.Subscribe(this, [this] { SetText(); });
  SetText();
  if (MiniLeftAdsButton* offer = miniLeftAdsButton.get()) offer->CheckAdsButton();
}

// The count is not followed while disabled; OnEnable reads it afresh.
void MiniGameRestartButton::OnDisable() { onChange_ = {}; }

void MiniGameRestartButton::SetText() {
  if (platform::ui::Label* text = countText.get())
    text->set_text("(" + std::to_string(MiniLeftCounter::Count(miniGameType)) + "/" +
                   std::to_string(MiniLeftCounter::MAX_LEFT_MINI) + ")");
  if (MiniLeftAdsButton* offer = miniLeftAdsButton.get()) offer->CheckAdsButton();
}

void MiniGameRestartButton::OnClick() {
  // A press without a ticket returns before leaving_ is set, so the button works once a ticket has
  // come.
  if (leaving_ || MiniLeftCounter::Count(miniGameType) < 1) return;
  leaving_ = true;  // one ticket per press, even if the scene switch waits for the frame's end
  MiniLeftCounter::Use(miniGameType, MiniGameNames::LogName(miniGameType));
  // Reset before the move, so the reopened game does not start at a changed speed.
  TimeScaleSetter::SetTimeScale_S(1);
  if (moveScene) moveScene(miniGameScene);
}

}  // namespace brisora
