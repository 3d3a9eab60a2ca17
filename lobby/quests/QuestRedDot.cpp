/*
 * Shows a dot and pulses its own object while the quest manager reports a claimable step, checking
 * at start and on each progress event.
 */
#include "lobby/quests/QuestRedDot.h"

#include <cmath>

#include "lobby/quests/QuestManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace brisora {

void QuestRedDot::Start() {
  progress_ = QuestManager::Instance().OnAddProgressEvent.Subscribe(this, [this] { Check(); });
  Check();
}

void QuestRedDot::Check() {
  isClear_ = QuestManager::Instance().HasClearQuest();
  if (platform::GameObject* d = dot.get()) d->SetActive(isClear_);
  // Update stops scaling at once, possibly mid-pulse, so the size is restored here.
  if (!isClear_) transform().set_localScale({1, 1, 1});
}

void QuestRedDot::Update() {
  if (!isClear_) return;
  clock_ += platform::Time::deltaTime();
  // Swings between 0.94 and 1.06, about once a second.
  const float s = 1.0f + 0.06f * std::sin(clock_ * 6.0f);
  transform().set_localScale({s, s, 1});
}

}  // namespace brisora
