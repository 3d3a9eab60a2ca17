#pragma once
// The answer and the winner: per question the explanation and the O or X picture, judged 3 s
// later (real time) by the controller; at the end the winner's picture and nickname, and 3 s
// later the controller finishes the quiz.

#include <array>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace platform::render {
class Sprite;
}

namespace brisora {

class OXQuizPhase;
struct OXQuizData;

class OXQuizResultManager : public platform::Behaviour<OXQuizResultManager> {
 public:
  static constexpr float kShowSeconds = 3;

  platform::Weak<platform::GameObject> panel;
  platform::Weak<platform::GameObject> roundResultPanel, finalResultPanel;
  platform::Weak<platform::ui::Label> txtExplanation;
  platform::Weak<platform::ui::Image> imgAnswer;
  std::array<std::shared_ptr<platform::render::Sprite>, 2> oxSprites;  // O, X
  platform::Weak<platform::ui::Image> imgNick;
  platform::Weak<platform::ui::Label> txtNic;

  void Init(OXQuizPhase* owner);
  void Show(bool show);
  void ShowAnswer(const OXQuizData& quiz);
  // `nick` empty or `body` null: the panel keeps the name or picture it showed.
  void ShowWinner(const std::string& nick, std::shared_ptr<platform::render::Sprite> body);

 private:
  platform::Routine After(bool winner);
  OXQuizPhase* owner_ = nullptr;
  platform::RoutineHandle wait_;
};

}  // namespace brisora
