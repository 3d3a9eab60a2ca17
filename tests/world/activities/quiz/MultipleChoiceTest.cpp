/*
 * Runs multiple-choice quizzes between several clients in one room, from the setting screen to the
 * result board. One client asks through AskWithGap(), others open the answer screen from the chat
 * line or the board and send with Answer(), and the tests then compare the quiz state, boards and
 * effects on different clients. Times are measured from the quiz's own startTime, which runs on
 * the same clock as Now() and StepUntil(): answers until 30 s, then a short result.
 */
#include "online/player/User.h"
#include "tests/world/activities/quiz/QuizWorld.h"

namespace brisora {

namespace {
constexpr const char* kBoard = "multipleChoicePanel";
}  // namespace

class MultipleChoiceTest : public QuizWorld {
 protected:
  // A asks with options in slots 0, 1 and 3 (slot 2 left empty); slot 3 is right.
  void AskWithGap(Client& a) {
    OpenSetting(a, "btnQuizMultipleChoice");
    Type(a, "inputMultipleChoiceQuestion", "Which colour is the sky?");
    Type(a, "inputMultipleChoiceOption0", "Red");
    Type(a, "inputMultipleChoiceOption1", "Green");
    // Slots 0 and 1 take text at once, but slot 3 has its wait button tapped before its field is
    // typed into.
    ASSERT_TRUE(a.finger->Tap("btnMultipleChoiceWait3"));
    Type(a, "inputMultipleChoiceOption3", "Blue");
    ASSERT_TRUE(a.finger->Tap("btnMultipleChoiceRight3"));
    ASSERT_TRUE(a.finger->Tap("btnCompleteMultipleChoice"));
    h.Step(10);
  }
  // `who` picks the option at `position` on the open answer screen and sends it.
  void Answer(Client& who, int position) {
    // The answer screen must already be opening, by the chat line's join button or by TapBoard().
    // `position` counts the listed options, not the setting slots: with slots 0, 1 and 3 filled,
    // position 2 is slot 3.
    h.Step(20);  // the window's open animation
    ASSERT_TRUE(who.finger->Tap("btnMultipleChoiceOption" + std::to_string(position)));
    ASSERT_TRUE(who.finger->Tap("btnDoneMultipleChoice"));
    h.Step(10);
  }
  static MultipleChoiceFunction* Quiz(Client& viewer, const Client& asker) {
    return QuizOf<MultipleChoiceFunction>(*viewer.app, asker.uid());
  }
};

TEST_F(MultipleChoiceTest, TheRoomAnswersAndTheRightPlayersAreCongratulatedAtThirtySeconds) {
  Client a = Join(), b = Join(), c = Join();
  // Signed in before the quiz starts, so that only entering the room takes time out of the answer
  // window later on.
  platform::App& later = Guest();
  AskWithGap(a);
  EXPECT_EQ(a.Raised(QuestGoalType::GIVE_THE_QUIZ), 1);
  MultipleChoiceFunction* own = Quiz(a, a);
  ASSERT_TRUE(own && own->isDoingMultipleChoicing);
  const double start = own->multipleChoiceFunctionData.startTime;
  // The empty slot 2 is dropped from the list but the others are not renumbered, so index 2 holds
  // the option whose Idx is 3.
  ASSERT_EQ(own->optionList.size(), 3u);
  EXPECT_EQ(own->optionList[2].Idx, 3) << "options keep their slots";

  for (Client* viewer : {&b, &c}) {
    ChatLineQuiz* line = LastQuizLine(*viewer->app);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->quizType, WorldQuizType::MultipleChoice);
    EXPECT_TRUE(line->joinQuizBtn->gameObject()->activeSelf());
    EXPECT_TRUE(BoardOpen(*viewer->app, a.uid(), kBoard));
  }
  ASSERT_TRUE(LastQuizLine(*a.app));
  EXPECT_FALSE(LastQuizLine(*a.app)->joinQuizBtn->gameObject()->activeSelf()) << "no join button for the asker";
  EXPECT_TRUE(BoardOpen(*a.app, a.uid(), kBoard));

  // B joins from the chat line and picks Blue (third in the list, slot 3); C joins from the board and
  // picks Red.
  ASSERT_TRUE(b.finger->Tap(LastQuizLine(*b.app)->joinQuizBtn->gameObject()));
  Answer(b, 2);
  TapBoard(c, a.uid(), kBoard);
  Answer(c, 0);
  // Each answer reaches the asker and both answering players, so the three result lists agree.
  for (Client* viewer : {&a, &b, &c}) EXPECT_EQ(Quiz(*viewer, a)->resultList.size(), 2u);

  // D arrives with about ten seconds left, sees the board with the answers so far and answers too.
  StepUntil(start + 18);
  Client d = EnterWorld(later);
  MultipleChoiceFunction* seen = Quiz(d, a);
  ASSERT_TRUE(seen && seen->isDoingMultipleChoicing) << Dump(*d.app);
  // A late player gets the earlier answers on entering, not just those sent afterwards.
  EXPECT_EQ(seen->resultList.size(), 2u);
  EXPECT_TRUE(BoardOpen(*d.app, a.uid(), kBoard));
  EXPECT_GT(start + 30 - Now(), 0);
  // Stepping to start + 18 leaves 12 s, and entering uses up part of that. The two bounds make
  // sure the window is still open and that the entry did not move the quiz's start.
  EXPECT_LT(start + 30 - Now(), 12.5);
  h.StepSeconds(1);
  // The bar shows the share of the window that is left, so with 9 s to go it should stand near
  // 0.3. The tolerance of 1/30 is one second of the 30.
  EXPECT_NEAR(BoardTimer(*d.app, a.uid(), kBoard), (start + 30 - Now()) / 30, 1.0 / 30)
      << "the bar follows the shared clock";
  TapBoard(d, a.uid(), kBoard);
  Answer(d, 2);
  EXPECT_EQ(Quiz(a, a)->resultList.size(), 3u);

  // One second past the window and well before the 5 s result closes at 35, so the board still
  // shows the right option.
  StepUntil(start + 31);
  for (Client* viewer : {&a, &b, &c, &d}) {
    EXPECT_TRUE(Congratulated(*viewer->app, b.uid()));
    EXPECT_TRUE(Congratulated(*viewer->app, d.uid()));
    EXPECT_FALSE(Congratulated(*viewer->app, c.uid()));
    // The right option's text is shown to each player, including C, who picked Red.
    EXPECT_EQ(BoardResult(*viewer->app, a.uid(), kBoard), "Blue");
  }
  EXPECT_EQ(b.Raised(QuestGoalType::SOLVE_THE_QUIZ), 1);
  EXPECT_EQ(d.Raised(QuestGoalType::SOLVE_THE_QUIZ), 1);
  EXPECT_EQ(c.Raised(QuestGoalType::SOLVE_THE_QUIZ), 0);
  EXPECT_EQ(a.Raised(QuestGoalType::SOLVE_THE_QUIZ), 0);

  // A player entering after the answer window sees nothing of the quiz.
  Client e = Join();
  EXPECT_FALSE(BoardOpen(*e.app, a.uid(), kBoard));
  // The window and the result take 30 + 5 = 35 s; the other two seconds leave room for the closing
  // to reach the clients.
  StepUntil(start + 37);
  for (Client* viewer : {&a, &b, &c, &d, &e}) {
    EXPECT_FALSE(Quiz(*viewer, a)->isDoingMultipleChoicing);
    EXPECT_FALSE(BoardOpen(*viewer->app, a.uid(), kBoard));
  }
}

TEST_F(MultipleChoiceTest, APlayerWhoBlockedTheAskerTakesNoPart) {
  Client a = Join(), b = Join();
  {
    // The block is entered before the quiz is asked, because B's client has to know it when the
    // announcement arrives. The braces end B's scope before A's client is driven again.
    platform::App::Scope s(*b.app);
    User::Instance()->AddBlackList(a.uid());
  }
  AskWithGap(a);
  const double start = Quiz(a, a)->multipleChoiceFunctionData.startTime;
  EXPECT_FALSE(Quiz(b, a)->isDoingMultipleChoicing);
  EXPECT_FALSE(BoardOpen(*b.app, a.uid(), kBoard));
  StepUntil(start + 31);
  EXPECT_EQ(BoardResult(*b.app, a.uid(), kBoard), "") << "its time-up finds nothing running";
  // The asker's own quiz still runs its full course and ends, although B ignored it.
  StepUntil(start + 36);
  EXPECT_FALSE(Quiz(a, a)->isDoingMultipleChoicing);
  EXPECT_FALSE(BoardOpen(*b.app, a.uid(), kBoard));
}

TEST_F(MultipleChoiceTest, TheSettingScreenRefusesAnIncompleteQuiz) {
  Client a = Join();
  struct Case {
    const char* what;
    const char* question;
    const char* option1;
    bool mark;
    const char* content;
  };
  // Each row breaks one rule and keeps the other two, so the popup can be tied to that rule. The
  // title is the same in the three cases; only the contents tell them apart.
  const Case cases[] = {
      {"no question", "", "B", true, "popup_create_multiple_choice_question"},
      {"no right answer", "Q", "B", false, "popup_missing_answer_multiple_choice_contents"},
      {"an empty option", "Q", "", true, "popup_filling_answer_multiple_choice_contents"},
  };
  for (const Case& k : cases) {
    OpenSetting(a, "btnQuizMultipleChoice");
    Type(a, "inputMultipleChoiceQuestion", k.question);
    Type(a, "inputMultipleChoiceOption0", "A");
    Type(a, "inputMultipleChoiceOption1", k.option1);
    if (k.mark) {
      ASSERT_TRUE(a.finger->Tap("btnMultipleChoiceRight0"));
    }
    ASSERT_TRUE(a.finger->Tap("btnCompleteMultipleChoice"));
    EXPECT_TRUE(Popup(a, "WORLD_WORNING", "popup_missing_answer_multiple_choice_title", Text(k.content))) << k.what;
    Confirm(a);
    ASSERT_TRUE(a.finger->Tap("btnCloseMultipleChoiceSetting"));
    // The trace keeps old popups, so it is emptied to make the next round's match come from its
    // own tap.
    a.app->trace().Clear();
  }
  EXPECT_FALSE(Quiz(a, a)->isDoingMultipleChoicing);
  EXPECT_EQ(LastQuizLine(*a.app), nullptr) << "nothing was announced";
}

TEST_F(MultipleChoiceTest, AnAnswerScreenWithoutAPickSendsNothingAndTheTallyCountsPerOption) {
  Client a = Join(), b = Join(), c = Join();
  AskWithGap(a);
  TapBoard(b, a.uid(), kBoard);
  // Tapping done with no option picked leaves the answer screen open, which is why Answer() can
  // follow below without another TapBoard().
  ASSERT_TRUE(b.finger->Tap("btnDoneMultipleChoice"));
  EXPECT_TRUE(Popup(b, "WORLD_WORNING", "popup_missing_search_word_title",
                    Text("popup_missing_answer_multiple_choice_contents")));
  Confirm(b);
  EXPECT_TRUE(Quiz(a, a)->resultList.empty());
  Answer(b, 2);
  TapBoard(c, a.uid(), kBoard);
  Answer(c, 2);
  // The asker's board opens the tally: Blue 2 of 2, the others 0.
  TapBoard(a, a.uid(), kBoard);
  // Rows are numbered by list position like the options on the answer screen, so row 2 is Blue
  // even though it was typed into slot 3.
  auto row = [&](int i, const char* part) {
    return a.app->Find("multipleChoiceState" + std::to_string(i))->FindChild(part);
  };
  EXPECT_EQ(row(2, "txtState")->GetComponent<platform::ui::Label>()->text(), "2");
  EXPECT_EQ(row(0, "txtState")->GetComponent<platform::ui::Label>()->text(), "0");
  // The bar is the option's share of the answers given: 2 of 2 fills it, 0 of 2 leaves it empty.
  EXPECT_FLOAT_EQ(row(2, "imgStateBar")->GetComponent<platform::ui::Image>()->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(row(1, "imgStateBar")->GetComponent<platform::ui::Image>()->fillAmount(), 0.0f);
  EXPECT_FALSE(a.app->Find("multipleChoiceState3")) << "three options, three rows";
}

}  // namespace brisora
