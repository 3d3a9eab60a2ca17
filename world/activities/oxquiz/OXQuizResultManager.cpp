/*
 * Shows either a round's answer or the winner in one panel, then hands control back to the owner
 * after kShowSeconds. Both share wait_, so a newer display cancels the older one's callback.
 * Show(false) only hides the panel: a wait already running goes on and still reports.
 */
#include "world/activities/oxquiz/OXQuizResultManager.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "world/activities/oxquiz/OXQuizData.h"
#include "world/activities/oxquiz/OXQuizPhase.h"

namespace brisora {

void OXQuizResultManager::Init(OXQuizPhase* owner) {
  owner_ = owner;
  Show(false);
}

void OXQuizResultManager::Show(bool show) {
  if (auto* p = panel.get()) p->SetActive(show);
}

void OXQuizResultManager::ShowAnswer(const OXQuizData& quiz) {
  Show(true);
  if (auto* p = roundResultPanel.get()) p->SetActive(true);
  if (auto* p = finalResultPanel.get()) p->SetActive(false);
  if (auto* t = txtExplanation.get()) t->set_text(quiz.explanation);
  if (auto* img = imgAnswer.get()) img->set_sprite(oxSprites[quiz.answer ? 0 : 1]);
  wait_.Stop();
  wait_ = StartCoroutine(After(false));
}

void OXQuizResultManager::ShowWinner(const std::string& nick, std::shared_ptr<platform::render::Sprite> body) {
  Show(true);
  if (auto* p = roundResultPanel.get()) p->SetActive(false);
  if (auto* p = finalResultPanel.get()) p->SetActive(true);
  if (!nick.empty())
    if (auto* t = txtNic.get()) t->set_text(nick);
  if (auto* img = imgNick.get(); img && body) {
    // The builder leaves this picture faintly tinted, so the colour must go to white for the body
    // to show at full strength.
    img->set_sprite(std::move(body));
    img->set_color(platform::Color::White());
  }
  wait_.Stop();
  wait_ = StartCoroutine(After(true));
}

platform::Routine OXQuizResultManager::After(bool winner) {
  co_await platform::WaitForSecondsRealtime(kShowSeconds);
  if (!owner_) co_return;
  if (winner) owner_->FinishOXQuiz();
  else owner_->CheckedAnswer();
}

}  // namespace brisora
