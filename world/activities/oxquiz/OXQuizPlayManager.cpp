/*
 * Runs a question as two coroutines side by side: one swaps the text, the other fills the bar and
 * reports the time-up. Init must come first, since AnswerTimer ends at once without an owner and
 * reports nothing. Hiding the panel stops both, as does the next question.
 */
#include "world/activities/oxquiz/OXQuizPlayManager.h"

#include <utility>

#include "app/base/BrisoraSystemInfo.h"
#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "world/activities/oxquiz/OXQuizPhase.h"

namespace brisora {

void OXQuizPlayManager::Init(OXQuizPhase* owner) {
  owner_ = owner;
  Show(false);
}

void OXQuizPlayManager::Show(bool show) {
  if (!show) {
    text_.Stop();
    timer_.Stop();
  }
  if (auto* p = panel.get()) p->SetActive(show);
}

void OXQuizPlayManager::StartQuestion(const std::string& question) {
  if (auto* bar = imgTimerBar.get()) bar->set_fillAmount(0);
  if (hostSays) hostSays(LanguageManager::TranslateLanguage(kCallKey));
  text_.Stop();
  timer_.Stop();
  text_ = StartCoroutine(ShowQuestion(question));
  timer_ = StartCoroutine(AnswerTimer());
}

platform::Routine OXQuizPlayManager::ShowQuestion(std::string question) {
  if (auto* t = txtQustion.get()) t->set_text(LanguageManager::TranslateLanguage(kComingKey));
  co_await platform::WaitForSeconds(kQuestionDelay);
  if (auto* t = txtQustion.get()) t->set_text("Q. " + question);
}

platform::Routine OXQuizPlayManager::AnswerTimer() {
  if (!owner_) co_return;
  const platform::WaitForSecondsRealtime tenth(0.1f);
  double gap = 0;
  while ((gap = owner_->NetworkTime() - owner_->RoomData().playQuizTime) < kQuestionDelay) co_await tenth;
  const float total = BrisoraSystemInfo::OX_QUIZ_QUIZ_TIMER;
  while (true) {
    // Subtracting gap, the first reading at or past 1.5 s, starts t near 0. A client that first
    // reads 8 s still gets the full 20 s and ends at 28.
    const double t = owner_->NetworkTime() - owner_->RoomData().playQuizTime - gap;
    if (auto* bar = imgTimerBar.get()) bar->set_fillAmount(static_cast<float>(t / total));
    if (t >= total) break;
    co_await platform::NextFrame{};
  }
  owner_->TimeUpQuiz();
}

}  // namespace brisora
