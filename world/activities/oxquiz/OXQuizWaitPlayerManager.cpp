/*
 * Drives the waiting bar and reports the end of the wait. Elapsed time is worked out afresh from
 * the record's createRoomTime on each pass, so a late joiner's bar starts part filled. Hiding the
 * panel does not stop the timer.
 */
#include "world/activities/oxquiz/OXQuizWaitPlayerManager.h"

#include "app/base/BrisoraSystemInfo.h"
#include "platform/core/GameObject.h"
#include "world/activities/oxquiz/OXQuizPhase.h"

namespace brisora {

void OXQuizWaitPlayerManager::Init(OXQuizPhase* owner) {
  owner_ = owner;
  Show(false);
  if (auto* bar = timerBar.get()) bar->set_fillAmount(0);
}

void OXQuizWaitPlayerManager::Show(bool show) {
  if (auto* p = panel.get()) p->SetActive(show);
}

void OXQuizWaitPlayerManager::StartTimer() {
  // Without this a second call would leave two timers running, and WaitTimeUp could be reported
  // twice.
  timer_.Stop();
  timer_ = StartCoroutine(Timer());
}

platform::Routine OXQuizWaitPlayerManager::Timer() {
  const float total = BrisoraSystemInfo::OX_QUIZ_WAIT_TIMER;
  const platform::WaitForSeconds second(1);
  while (owner_) {
    const double elapsed = owner_->NetworkTime() - owner_->RoomData().createRoomTime;
    if (auto* bar = timerBar.get()) bar->set_fillAmount(static_cast<float>(elapsed / total));
    if (elapsed >= total) {
      owner_->WaitTimeUp();
      co_return;
    }
    co_await second;
  }
}

}  // namespace brisora
