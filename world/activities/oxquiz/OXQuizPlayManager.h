#pragma once
// A question on screen: the host's call to move, "question coming" and 1.5 s later the question,
// and the answer-time bar. The answer time starts once the network clock is 1.5 s past the
// question (that gap kept) and runs 20 s; then the controller hears the time is up.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class OXQuizPhase;

class OXQuizPlayManager : public platform::Behaviour<OXQuizPlayManager> {
 public:
  static constexpr float kQuestionDelay = 1.5f;
  static constexpr const char* kCallKey = "oxquiz_move_to_answer";
  static constexpr const char* kComingKey = "oxquiz_question_coming";

  platform::Weak<platform::GameObject> panel;
  platform::Weak<platform::ui::Label> txtQustion;
  platform::Weak<platform::ui::Image> imgTimerBar;
  // The host's local speech line.
  std::function<void(const std::string&)> hostSays;

  void Init(OXQuizPhase* owner);
  void Show(bool show);
  void StartQuestion(const std::string& question);

 private:
  platform::Routine ShowQuestion(std::string question);
  platform::Routine AnswerTimer();
  OXQuizPhase* owner_ = nullptr;
  platform::RoutineHandle text_, timer_;
};

}  // namespace brisora
