/*
 * Keeps a label counting down to an end time: StartTimer stores the time and starts a coroutine
 * that rewrites the text until the component is disabled.
 */
#include "shop/scene/ShopTimer.h"

#include <algorithm>
#include <cstdint>

namespace brisora {

using platform::data::DateTime;

std::string ShopTimer::TimeLeft(DateTime end, DateTime now) {
  // A negative span is clamped to 0; 90061 seconds read as 1 day and 1:1:1.
  const int64_t seconds = std::max<int64_t>(0, end.TicksSince(now) / DateTime::kTicksPerSecond);
  return std::to_string(seconds / 86400) + "일 " + std::to_string(seconds / 3600 % 24) + ":" +
         std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60) + " 남았다옹";
}

void ShopTimer::StartTimer(DateTime end) {
  endTime = end;
  StartCoroutine(Tick());
}

void ShopTimer::SetTimer() {
  if (platform::ui::Label* label = timerText.get()) label->set_text(TimeLeft(endTime, DateTime::Now()));
}

platform::Routine ShopTimer::Tick() {
  for (;;) {
    SetTimer();
    co_await platform::WaitForSeconds(1);
  }
}

}  // namespace brisora
