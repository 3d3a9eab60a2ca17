/*
 * Plays one quiz with two apps in the same room, the first of them the master, through the states
 * WAIT, START, QUIZ, RESULT and CHECK_RESULT in that order. The test waits for each state with a
 * limit and then compares panels and texts between the two apps. One player ends on the right area
 * and the other off the floor, so the first goes on alone to the final result.
 */
#include <algorithm>

#include "OXQuizKit.h"
#include "world/oxquiz/OXQuizArea.h"
#include "world/oxquiz/OXQuizPlaceBuilder.h"

namespace brisora {
namespace {

using S = OXQuizState;

class OXQuizFlow : public OXQuizKit {};

TEST_F(OXQuizFlow, TheMasterStepsTheQuizAndEveryClientMirrorsItUntilTheLastRightPlayerWins) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(IsMaster(a));
  ASSERT_TRUE(RunUntilState({&a, &b}, S::WAIT, 60)) << Dump(b);
  ASSERT_TRUE(h.RunUntil([&] { return Participants(a).size() == 2 && Participants(b).size() == 2; }, 120));
  EXPECT_TRUE(Shown(a, "OXQuizWaitPlayerPanel") && Shown(b, "OXQuizWaitPlayerPanel"));

  ASSERT_TRUE(RunUntilState({&a, &b}, S::START, 60 * 31)) << Dump(a);
  EXPECT_FALSE(Shown(b, "OXQuizWaitPlayerPanel"));
  EXPECT_TRUE(Shown(b, "OXQuizStartPanel"));
  h.StepSeconds(4);
  EXPECT_EQ(Text(b, "txtComment"), Text(a, "txtComment"));
  EXPECT_FALSE(Text(b, "txtComment").empty());

  ASSERT_TRUE(RunUntilState({&a, &b}, S::QUIZ, 60 * 12)) << Dump(a);
  EXPECT_TRUE(Shown(b, "OXQuizPlayPanel"));
  h.StepSeconds(2);
  // A copy of the master's question; its answer chooses the area both players stand on, oArea for
  // true and xArea for false.
  const OXQuizData quiz = Quiz(a)->curQuizData;
  EXPECT_EQ(Quiz(b)->curQuizData.question, quiz.question);
  EXPECT_EQ(Text(b, "txtQustion"), "Q. " + quiz.question);
  const OXQuizPlaceBuilder::Place place;
  StandAt(a, quiz.answer ? place.oArea : place.xArea);  // right
  StandAt(b, quiz.answer ? place.oArea : place.xArea);  // right, then off the floor: wrong
  StandAt(b, {0, -9});

  ASSERT_TRUE(RunUntilState({&a, &b}, S::RESULT, 60 * 23)) << Dump(a);
  EXPECT_TRUE(Shown(b, "OXQuizRountResultPanel"));
  EXPECT_FALSE(Quiz(a)->wrongPlayer);
  EXPECT_TRUE(Quiz(b)->wrongPlayer);
  // The wrong player leaves the quiz room for the lobby; the master drops it from the record.
  ASSERT_TRUE(h.RunUntil([&] { return InScene(b, "Lobby"); }, 60 * 6)) << Dump(b);
  // Only the first app is waited for here, since the second is already back in the lobby.
  ASSERT_TRUE(RunUntilState({&a}, S::CHECK_RESULT, 60 * 6)) << Dump(a);
  EXPECT_EQ(Participants(a), std::vector<std::string>{Uid(a)});
  EXPECT_TRUE(Shown(a, "OXQuizFinalResultPanel"));
  EXPECT_EQ(Text(a, "txtNic"), Own(a)->worldCharInfo().userNick);
  // Three seconds later the winner finishes the quiz and leaves too.
  ASSERT_TRUE(h.RunUntil([&] { return InScene(a, "Lobby"); }, 60 * 6)) << Dump(a);
}

}  // namespace
}  // namespace brisora
