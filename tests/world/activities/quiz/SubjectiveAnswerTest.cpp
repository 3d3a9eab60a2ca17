/*
 * Plays short-answer quizzes between clients: one asks, others type answers, and either the first
 * exact match or the end of the 30 s window closes the question. Ask() and Answer() drive the
 * screens, while WinnerFace() and PortraitFace() let a test compare the picture on the board with
 * the viewer's own portrait of the winner. The outcome is checked on more than one client, because
 * each keeps its own copy of the quiz and its board.
 */
#include "tests/world/activities/quiz/QuizWorld.h"
#include "world/activities/quiz/ProfileFace.h"
#include "world/portrait/DisplayCharacterManager.h"

namespace brisora {

namespace {
constexpr const char* kBoard = "subjectiveAnswerObj";
}  // namespace

class SubjectiveAnswerTest : public QuizWorld {
 protected:
  void Ask(Client& a, const std::string& question, const std::string& answer) {
    OpenSetting(a, "btnQuizSubjectiveAnswer");
    Type(a, "inputSubjectiveQuestion", question);
    Type(a, "inputSubjectiveAnswer", answer);
    ASSERT_TRUE(a.finger->Tap("btnCompleteSubjectiveAnswer"));
    h.Step(10);
  }
  // Opens the answer window from the board each time, so it can be called again for a player whose
  // last answer was wrong.
  void Answer(Client& who, const Client& asker, const std::string& text) {
    TapBoard(who, asker.uid(), kBoard);
    h.Step(20);  // the window's open animation
    Type(who, "inputSubjectiveAnswerJoin", text);
    ASSERT_TRUE(who.finger->Tap("btnSendSubjectiveAnswer"));
    h.Step(10);
  }
  // The winner's face picture on the asker's board: null when hidden or empty.
  static const platform::render::Sprite* WinnerFace(Client& viewer, const Client& asker) {
    // The sprite is still owned by the face component; the bare pointer serves only for comparing.
    const QuizBoard* b = Quiz(viewer, asker)->board.get();
    const ProfileFace* face = b ? b->winnerFace.get() : nullptr;
    return face && face->gameObject()->activeInHierarchy() ? face->picture->sprite().get() : nullptr;
  }
  // Portraits are kept per App, so the face has to be read from the same viewer whose board is
  // being checked.
  static const platform::render::Sprite* PortraitFace(Client& viewer, const Client& of) {
    platform::App::Scope s(*viewer.app);
    const UserDisplayProfile* p = DisplayCharacterManager::Instance()->GetUserDisplayProfile(of.uid());
    return p ? p->faceSprite.get() : nullptr;
  }
  static SubjectiveAnswerFunction* Quiz(Client& viewer, const Client& asker) {
    return QuizOf<SubjectiveAnswerFunction>(*viewer.app, asker.uid());
  }
};

TEST_F(SubjectiveAnswerTest, OnlyTheFirstExactAnswerWins) {
  Client a = Join(), b = Join(), c = Join();
  Ask(a, "Capital of France?", "Paris");
  EXPECT_EQ(a.Raised(QuestGoalType::GIVE_THE_QUIZ), 1);
  EXPECT_EQ(BoardButton(*a.app, a.uid(), kBoard)->activeSelf(), false) << "the asker waits";
  ASSERT_TRUE(Quiz(b, a)->isQuizing);

  Answer(b, a, "paris");
  Answer(b, a, "Paris ");
  // The trailing space survives in the chat line, which shows that the answer is neither trimmed
  // for the comparison nor for the chat.
  EXPECT_TRUE(c.app->trace().Has("chat " + b.uid() + " NORMAL \"Paris \"")) << "a wrong answer is a chat line";
  EXPECT_TRUE(Quiz(c, a)->isQuizing) << "other case or a trailing space is wrong";

  // C's steps are written out because Answer() ends with ten steps, which would let the first win
  // settle before B's answer is sent.
  ASSERT_TRUE(c.finger->Tap(LastQuizLine(*c.app)->joinQuizBtn->gameObject()));
  h.Step(20);
  Type(c, "inputSubjectiveAnswerJoin", "Paris");
  ASSERT_TRUE(c.finger->Tap("btnSendSubjectiveAnswer"));
  // A second right answer reaches the asker right after the first.
  SendAs(b, a.uid(), SubjectiveAnswerFunction::kComponent, "RPCCheckSubjectiveAnswer", b.uid(), std::string("Paris"));
  h.Step(10);

  // The name is read from the room's data for C, so the expected line holds whatever name the
  // guest was given.
  const std::string winnerLine =
      "chat " + a.uid() + " ALLSYSTEM \"" +
      Format("message_subjective_correct_answer", {AvatarOf(*b.app, c.uid())->worldCharInfo().charData.name, "Paris"});
  for (Client* viewer : {&a, &b, &c}) {
    EXPECT_FALSE(Quiz(*viewer, a)->isQuizing);
    EXPECT_TRUE(Congratulated(*viewer->app, c.uid()));
    EXPECT_FALSE(Congratulated(*viewer->app, b.uid()));
    EXPECT_EQ(BoardResult(*viewer->app, a.uid(), kBoard),
              "Paris\n" + AvatarOf(*viewer->app, c.uid())->worldCharInfo().charData.name);
    EXPECT_TRUE(viewer->app->trace().Has(winnerLine)) << "the asker announces the winner";
    // The portrait may not be ready yet, so this waits for it. It must be non-null first, or two
    // missing pictures would count as a match.
    EXPECT_TRUE(h.RunUntil([&] { return PortraitFace(*viewer, c) && WinnerFace(*viewer, a) == PortraitFace(*viewer, c); }, 300))
        << "the winner's face";
  }
  EXPECT_EQ(c.Raised(QuestGoalType::SOLVE_THE_QUIZ), 1);
  EXPECT_EQ(b.Raised(QuestGoalType::SOLVE_THE_QUIZ), 0);

  // Half a second more than the 5 s for which the result stays up.
  h.StepSeconds(5.5);
  for (Client* viewer : {&a, &b, &c}) EXPECT_FALSE(BoardOpen(*viewer->app, a.uid(), kBoard));
}

TEST_F(SubjectiveAnswerTest, NobodyRightInThirtySecondsShowsTheFailureAndALateJoinerSeesNothing) {
  Client a = Join(), b = Join();
  Ask(a, "Two and two?", "4");
  const double start = Quiz(a, a)->subjectiveAnswerFunctionData.startTime;
  Answer(b, a, "5");
  // Just past the window but inside the result time, so the board is still showing the answer.
  StepUntil(start + 30.5);
  for (Client* viewer : {&a, &b}) {
    // With a winner the text is the answer, a line break and the name; here it is the answer
    // alone.
    EXPECT_EQ(BoardResult(*viewer->app, a.uid(), kBoard), "4");
    EXPECT_TRUE(Quiz(*viewer, a)->isTimerOver);
    EXPECT_EQ(WinnerFace(*viewer, a), nullptr) << "no winner, no face";
  }
  Client c = Join();
  EXPECT_FALSE(BoardOpen(*c.app, a.uid(), kBoard));
  EXPECT_FALSE(Quiz(c, a)->isQuizing);
}

}  // namespace brisora
