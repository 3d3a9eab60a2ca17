/*
 * Creates the quiz manager's object tree and wires it up: manager, canvas, window, then the
 * chooser and the contents area inside the window. Each kind's builder adds its screens under the
 * contents area. The quiz button is made by a separate call that needs the manager returned by
 * Build, because it sits on another canvas.
 */
#include "world/activities/quiz/QuizWindowBuilder.h"

#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"
#include "world/activities/quiz/CharVoteScreensBuilder.h"
#include "world/activities/quiz/MultipleChoiceScreensBuilder.h"
#include "world/activities/quiz/QuizFunctionManager.h"
#include "world/activities/quiz/QuizFunctionPanel.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/QuizUi.h"
#include "world/activities/quiz/SubjectiveAnswerScreensBuilder.h"
#include "world/chat/WorldQuizType.h"

namespace brisora {

using platform::GameObject;
using Box = UiKit::Box;

QuizFunctionManager* QuizWindowBuilder::Build(GameObject* parent) {
  GameObject* go = GameObject::Create("QuizFunctionManager", parent);
  auto* mgr = go->AddComponent<QuizFunctionManager>();
  GameObject* canvas = UiKit::Canvas("QuizCanvas", go, kCanvasOrder);
  GameObject* window = UiKit::Panel("quizFunctionObj", canvas, platform::Color{0, 0, 0, 0.45f})->gameObject();
  mgr->quizFunctionObj = window;
  auto* panel = window->AddComponent<QuizFunctionPanel>();
  mgr->quizFunctionPanel = panel;
  BuildChooser(*mgr, *panel, window);
  GameObject* contents =
      UiKit::Rect("quizContentsPanel", window, {{QuizUi::kScreenWidth, QuizUi::kScreenHeight}, {0, 60}});
  panel->quizContentsPanel = contents;
  MultipleChoiceScreensBuilder::Build(contents);
  SubjectiveAnswerScreensBuilder::Build(contents);
  CharVoteScreensBuilder::Build(contents);
  // The window is hidden only after its whole content is in place, and it stays hidden until the
  // menu opens it.
  window->SetActive(false);
  return mgr;
}

void QuizWindowBuilder::BuildChooser(QuizFunctionManager& mgr, QuizFunctionPanel& panel, GameObject* window) {
  // The plain pointer is enough here, since the chooser sits below the manager's own object.
  GameObject* chooser = QuizUi::Screen("selectQuizPanel", window, "word_quiz", [m = &mgr] { m->CloseQuizPanel(); });
  // Screen makes a panel that fills its parent; this gives the chooser its smaller size.
  UiKit::Place(chooser, {{820, 760}, {0, 60}});
  panel.selectQuizPanel = chooser;
  struct Kind {
    const char* name;
    const char* key;
    WorldQuizType type;
  };
  const Kind kinds[] = {{"btnQuizMultipleChoice", "word_multiple_choice", WorldQuizType::MultipleChoice},
                        {"btnQuizSubjectiveAnswer", "word_short_answer", WorldQuizType::SubjectiveAnswer},
                        {"btnQuizCharacterVote", "word_popular_vote", WorldQuizType::CharacterVote}};
  // The rows land at y 100, -60 and -220. A step of 160 with buttons 140 high leaves a gap of 20;
  // a fourth kind would need a taller chooser.
  float y = 100;
  for (const Kind& k : kinds) {
    QuizUi::Action(k.name, chooser, {{620, 140}, {0, y}}, QuizTexts::Text(k.key),
                   [m = &mgr, t = static_cast<int>(k.type)] { m->OnClickedQuizBtn(t); });
    y -= 160;
  }
}

platform::ui::Button* QuizWindowBuilder::AddQuizButton(QuizFunctionManager& mgr, GameObject* controls,
                                                       platform::Vector2 pos) {
  platform::ui::Button* b = QuizUi::Action(
      "btnQuiz", controls, {{200, 110}, pos}, QuizTexts::Text("word_quiz"),
      [m = platform::Weak<QuizFunctionManager>(&mgr)] {
        if (QuizFunctionManager* q = m.get()) q->OnClickedSelectQuizBtn();
      },
      platform::Color{0.55f, 0.4f, 0.9f});
  mgr.btnQuiz = b->gameObject();
  return b;
}

}  // namespace brisora
