/*
 * Switches the quiz window between its chooser and its contents area. Each switch hides the other
 * area first, and both go through Show, which also plays the opening; closing is handed to the
 * menu given at init.
 */
#include "world/activities/quiz/QuizFunctionPanel.h"

#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/activities/quiz/QuizMenu.h"

namespace brisora {

void QuizFunctionPanel::InitQuizFunctionPanel(QuizMenu& mgr) {
  quizFunctionMgr = &mgr;
  Show(selectQuizPanel.get(), false);
  Show(quizContentsPanel.get(), false);
}

void QuizFunctionPanel::Show(platform::GameObject* area, bool on) {
  if (!area) return;
  area->SetActive(on);
  if (!on) return;
  platform::Transform& tr = area->transform();
  // A tween left from an earlier opening would keep writing the same scale, so it is stopped
  // before the scale restarts at 0.
  platform::anim::TweenManager::Of(area->app()).Kill(&tr);
  tr.set_localScale({0, 0, 1});
  platform::anim::TweenScale(tr, {1, 1, 1}, kOpenSeconds).SetEase(platform::anim::Ease::InOutCubic);
}

void QuizFunctionPanel::ActiveSelectPanel(bool _b) {
  Show(quizContentsPanel.get(), false);
  Show(selectQuizPanel.get(), _b);
}

void QuizFunctionPanel::ActiveQuizContents(bool _b) {
  Show(selectQuizPanel.get(), false);
  Show(quizContentsPanel.get(), _b);
}

void QuizFunctionPanel::OnClickedClose() {
  if (QuizMenu* m = quizFunctionMgr.get()) m->CloseQuizPanel();
}

}  // namespace brisora
