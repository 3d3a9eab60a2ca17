#pragma once
// The quiz window's two areas: the chooser of the kind (one button per kind) and the area that
// holds the kinds' screens. Each area opens scaling 0 to 1 in 0.3 s; showing one hides the other.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class QuizMenu;

class QuizFunctionPanel : public platform::Behaviour<QuizFunctionPanel> {
 public:
  static constexpr float kOpenSeconds = 0.3f;

  platform::Weak<QuizMenu> quizFunctionMgr;  // the quiz menu
  platform::Weak<platform::GameObject> selectQuizPanel, quizContentsPanel;

  void InitQuizFunctionPanel(QuizMenu& mgr);
  void ActiveSelectPanel(bool _b);
  void ActiveQuizContents(bool _b);
  void OnClickedClose();

 private:
  static void Show(platform::GameObject* area, bool on);
};

}  // namespace brisora
