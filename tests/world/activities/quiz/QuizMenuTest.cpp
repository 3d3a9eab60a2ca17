/*
 * Checks what can keep a player out of the quiz menu: a block on world actions, a recent chat ban,
 * or a quiz of their own that is still running. Each case sets up the state inside the client's
 * App, taps the real buttons, and reads the popup or toast from the trace. The last test also
 * sends quiz calls from a client that is not the asker and expects both running quizzes to stay as
 * they were.
 */
#include "online/player/User.h"
#include "platform/data/Settings.h"
#include "tests/world/activities/quiz/QuizWorld.h"
#include "util/GachaFunction.h"
#include "world/activities/quiz/QuizFunctionManager.h"
#include "world/chat/ChatBan.h"

namespace brisora {

class QuizMenuTest : public QuizWorld {
 protected:
  // A chat ban that began `ago` seconds before the menu's device clock.
  void BanChat(Client& c, double ago) {
    // The device clock is replaced by one that stands still at `ago` seconds after the start, so
    // steps taken by the taps do not use up the ban. With 12.7 the ban begins at 12:00:00 and the
    // menu reads 12:00:12.7.
    platform::App::Scope s(*c.app);
    const platform::data::DateTime began(2026, 5, 1, 12, 0, 0);
    ChatBan(platform::data::Settings::Instance()).Begin(began);
    QuizFunctionManager::Instance()->deviceClock = [now = began.AddSeconds(ago)] { return now; };
  }
  // A panel that cannot be found counts as closed, as does one that exists but is inactive.
  static bool ChooserOpen(Client& c) {
    platform::GameObject* chooser = c.app->Find("selectQuizPanel");
    return chooser && chooser->activeInHierarchy();
  }
};

TEST_F(QuizMenuTest, APlayerBlockedFromWorldActionsGetsTheBlockPopupAtBothButtons) {
  Client a = Join();
  // The chooser is opened before the block is set, so that the button for a quiz kind can be
  // tested too; with the block in place the first button would not open it.
  ASSERT_TRUE(a.finger->Tap("btnQuiz"));
  h.Step(20);
  {
    platform::App::Scope s(*a.app);
    User::Instance()->benData = {30, GachaFunction::DateTimeToString(platform::data::DateTime::Now())};
  }
  const std::string block = "popup WORNING \"" + Text("word_") + "\" \"" + Text("popup_world_function_block") + "\"";
  ASSERT_TRUE(a.finger->Tap("btnQuizMultipleChoice"));
  EXPECT_TRUE(a.app->trace().Has(block));
  EXPECT_FALSE(a.app->Find("MultipleChoiceSetting")) << "no setting screen";
  Confirm(a);
  ASSERT_TRUE(a.finger->Tap("btnCloseSelectQuizPanel"));
  // Both buttons raise the same popup text, so without clearing the trace the second check would
  // pass on the first popup.
  a.app->trace().Clear();
  ASSERT_TRUE(a.finger->Tap("btnQuiz"));
  EXPECT_TRUE(a.app->trace().Has(block));
  EXPECT_FALSE(ChooserOpen(a));
}

TEST_F(QuizMenuTest, TheChatBanHoldsTheMenuForThirtySeconds) {
  Client a = Join();
  BanChat(a, 12.7);
  ASSERT_TRUE(a.finger->Tap("btnQuiz"));
  // 30 - 12.7 leaves 17.3 s, and the message shows 18, so a started second counts in full.
  EXPECT_TRUE(Popup(a, "WORNING", "popup_prevent_spam_title", Format("message_prevent_spam", {"18"})));
  EXPECT_FALSE(ChooserOpen(a));
  Confirm(a);
  // Sets the same start again but moves the clock to 12:00:30, the first moment at which the menu
  // opens.
  BanChat(a, 30);
  ASSERT_TRUE(a.finger->Tap("btnQuiz"));
  EXPECT_TRUE(ChooserOpen(a)) << "a ban of exactly 30 s is over";
}

TEST_F(QuizMenuTest, AnOwnRunningQuizRefusesTheMenuAndForgedAskerCallsChangeNothing) {
  Client a = Join(), b = Join(), c = Join();
  OpenSetting(a, "btnQuizSubjectiveAnswer");
  Type(a, "inputSubjectiveQuestion", "Sky?");
  Type(a, "inputSubjectiveAnswer", "blue");
  ASSERT_TRUE(a.finger->Tap("btnCompleteSubjectiveAnswer"));
  h.Step(10);
  ASSERT_TRUE(a.finger->Tap("btnQuiz"));
  EXPECT_TRUE(a.app->trace().Has("toast \"" + Text("message_in_progress") + "\""));
  EXPECT_FALSE(ChooserOpen(a));

  // C runs a multiple-choice quiz at the same time.
  OpenSetting(c, "btnQuizMultipleChoice");
  Type(c, "inputMultipleChoiceQuestion", "Q");
  Type(c, "inputMultipleChoiceOption0", "x");
  Type(c, "inputMultipleChoiceOption1", "y");
  ASSERT_TRUE(c.finger->Tap("btnMultipleChoiceRight0"));
  ASSERT_TRUE(c.finger->Tap("btnCompleteMultipleChoice"));
  h.Step(10);

  // B forges the askers' calls and an answer in C's name.
  const std::string mc = MultipleChoiceFunction::kComponent, sa = SubjectiveAnswerFunction::kComponent;
  // The calls go out from B's client on the avatars of C and A, so the sender is not the owner of
  // the quiz named in the call.
  SendAs(b, c.uid(), mc.c_str(), "RPCTimeUpMultipleChoice");
  SendAs(b, c.uid(), mc.c_str(), "RPCEndMultipleChoiceFunction");
  // Option 0 is the right one and the user id is C's, yet the call is sent by B; the result list
  // must stay empty.
  SendAs(b, c.uid(), mc.c_str(), "RPCSelectMultipleChoice",
         std::string("{\"answerIdx\":0,\"userId\":\"" + c.uid() + "\"}"));
  SendAs(b, a.uid(), sa.c_str(), "RPCDoneSubjectiveAnswer", b.uid());
  SendAs(b, a.uid(), sa.c_str(), "RPCEndSubjectiveAnswer");
  // Gives the calls time to arrive, since checking at once would pass even if they were obeyed.
  h.Step(30);
  for (Client* viewer : {&a, &c}) {
    auto* multiple = QuizOf<MultipleChoiceFunction>(*viewer->app, c.uid());
    auto* shortAnswer = QuizOf<SubjectiveAnswerFunction>(*viewer->app, a.uid());
    EXPECT_TRUE(multiple->isDoingMultipleChoicing);
    EXPECT_TRUE(multiple->resultList.empty());
    EXPECT_TRUE(BoardOpen(*viewer->app, c.uid(), "multipleChoicePanel"));
    EXPECT_EQ(BoardResult(*viewer->app, c.uid(), "multipleChoicePanel"), "") << "no forged time-up";
    EXPECT_TRUE(shortAnswer->isQuizing);
    EXPECT_FALSE(shortAnswer->isTimerOver);
    EXPECT_FALSE(Congratulated(*viewer->app, b.uid()));
  }
}

}  // namespace brisora
