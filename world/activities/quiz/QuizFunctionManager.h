#pragma once
// The world's quiz menu, one per world scene (Instance()), under the activity hub: the quiz button
// checks the gates (world-action ban, an own quiz running, the 30 s chat ban) and opens the
// chooser; a kind button opens that kind's setting screen unless a kind is being run. It relays
// room joins to the quiz activities of every avatar (their late join) and leaves to the kinds'
// screens, answers the chat's quiz-line join button, and closes the window. Main loop only.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "world/activities/core/RoomFunctionMgr.h"
#include "world/activities/quiz/QuizMenu.h"
#include "world/chat/WorldQuizType.h"

namespace brisora {

class QuizFunctionPanel;
class WorldFunctionUIManager;

// The kinds' screen managers (multipleChoiceMgr, subjectiveAnswerMgr, charVoteMgr) are QuizMenu's.
class QuizFunctionManager : public platform::Behaviour<QuizFunctionManager, QuizMenu>, public RoomFunctionMgr {
 public:
  static QuizFunctionManager* Instance();

  platform::Weak<platform::GameObject> quizFunctionObj;
  platform::Weak<QuizFunctionPanel> quizFunctionPanel;
  platform::Weak<platform::GameObject> btnQuiz;
  platform::Weak<WorldFunctionManager> worldFunctionMgr;
  std::vector<platform::Weak<WorldFunctionUIManager>> worldFunctionUIMgrs;
  // The device clock the chat ban is measured on (tests set it).
  std::function<platform::data::DateTime()> deviceClock = [] { return platform::data::DateTime::Now(); };

  Slot roomFunctionSlot() const override { return Slot::QUIZ; }
  void InitFromHub(WorldFunctionManager& hub) override { InitQuizFunctionManager(hub); }
  void JoinPlayer(const std::string& _uId) override;
  void LeavePlayer(const std::string& _uId) override;

  void InitQuizFunctionManager(WorldFunctionManager& hub);
  void OnClickedSelectQuizBtn();
  void OnClickedQuizBtn(int _type);
  void ActiveQuizContentsPanel(WorldQuizType _type) override;
  void ActiveQuizContentsPanel();
  void CloseQuizPanel(bool sound = true) override;
  // The quiz line's join button: opens the screen for the asker's running activity; false when
  // that activity no longer runs.
  bool JoinQuiz(WorldQuizType _type, const std::string& askerId);

  void Awake() override;
  void OnDestroy() override;

 private:
  static bool Blocked();
  bool ChatBanPasses();
  void HookChatLine();
};

}  // namespace brisora
