#pragma once
// Builds the world's quiz menu: the manager's window on its own canvas (over the world's controls
// and the chat, under the popups) with the kind chooser and the kinds' screens, and the world's
// quiz button on the world's control canvas. The world scene builder calls both.

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace brisora {

class QuizFunctionManager;
class QuizFunctionPanel;

class QuizWindowBuilder {
 public:
  static constexpr int kCanvasOrder = 26;

  // The manager on a new object named after it under `parent` (the activity hub's object).
  static QuizFunctionManager* Build(platform::GameObject* parent);
  // The quiz button "btnQuiz" on `controls` at `pos` (reference units from the canvas centre).
  static platform::ui::Button* AddQuizButton(QuizFunctionManager& mgr, platform::GameObject* controls,
                                             platform::Vector2 pos);

 private:
  static void BuildChooser(QuizFunctionManager& mgr, QuizFunctionPanel& panel, platform::GameObject* window);
};

}  // namespace brisora
