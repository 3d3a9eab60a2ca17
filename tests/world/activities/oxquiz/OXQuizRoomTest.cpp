#include <algorithm>

#include "OXQuizKit.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "world/activities/oxquiz/OXQuizPlaceBuilder.h"
#include "world/activities/oxquiz/OXQuizPlayManager.h"

namespace brisora {
namespace {

using S = OXQuizState;
using Ids = std::vector<std::string>;

class OXQuizRoom : public OXQuizKit {
 protected:
  // Clients entered one after another, all listed by every one of them in the waiting phase.
  std::vector<platform::App*> Waiting(size_t n) {
    std::vector<platform::App*> apps;
    for (size_t i = 0; i < n; ++i) apps.push_back(&Enter());
    EXPECT_TRUE(h.RunUntil([&] {
      return std::all_of(apps.begin(), apps.end(), [&](platform::App* a) { return Participants(*a).size() == n; });
    }, 240));
    EXPECT_TRUE(RunUntilState(apps, S::WAIT, 10));
    return apps;
  }
  static void Focus(platform::App& app, bool focused) {
    platform::App::Scope s(app);
    app.SetFocus(focused);
  }
  static std::string Held(platform::App& app) {
    const platform::rooms::Room* room = platform::rooms::RoomClient::Of(app).CurrentRoom();
    const platform::rooms::Value* v = room ? room->customProperties().Find(OXQuizRoomData::kProperty) : nullptr;
    return v ? v->AsText() : std::string();
  }
  static Ids Sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  static bool Focused(platform::App& app, const std::string& uid) {
    for (const OXQuizRoomUser& u : Quiz(app)->joinUserList)
      if (u.userId == uid) return u.isFoused;
    return false;
  }
};

// The whole record is rewritten by every change: the master's removals and another player's
// focus change race here, and none of them may undo another.
TEST_F(OXQuizRoom, TwoParticipantsLeavingAtOnceBothLeaveAndNobodyElseIsDropped) {
  auto apps = Waiting(4);
  platform::App &a = *apps[0], &b = *apps[1], &c = *apps[2], &d = *apps[3];
  ASSERT_TRUE(IsMaster(a));
  const Ids stay = Sorted({Uid(a), Uid(d)});
  ASSERT_TRUE(Tap(b, "btnLeaveWorld"));
  ASSERT_TRUE(Tap(c, "btnLeaveWorld"));
  Focus(d, false);
  ASSERT_TRUE(h.RunUntil([&] { return InScene(b, "Lobby") && InScene(c, "Lobby"); }, 600));
  ASSERT_TRUE(h.RunUntil([&] { return Sorted(Participants(a)) == stay && Sorted(Participants(d)) == stay; }, 120))
      << Participants(a).size() << " " << Participants(d).size();
  // The record settles: no client keeps rewriting it.
  const std::string settled = Held(a);
  h.Step(60);
  EXPECT_EQ(Held(a), settled);
  EXPECT_EQ(Sorted(Participants(a)), stay);
  EXPECT_FALSE(Focused(a, Uid(d)));
  EXPECT_TRUE(Focused(a, Uid(a)));
}

TEST_F(OXQuizRoom, AMasterLeavingHandsTheFlowToTheNewMaster) {
  auto apps = Waiting(3);
  platform::App &a = *apps[0], &b = *apps[1], &c = *apps[2];
  ASSERT_TRUE(IsMaster(a));
  ASSERT_TRUE(Tap(a, "btnLeaveWorld"));
  ASSERT_TRUE(h.RunUntil([&] { return IsMaster(b); }, 300));
  const Ids stay = Sorted({Uid(b), Uid(c)});
  ASSERT_TRUE(h.RunUntil([&] { return Sorted(Participants(b)) == stay && Sorted(Participants(c)) == stay; }, 120));
  // The new master starts the quiz when the record's waiting time is up, and asks the question.
  ASSERT_TRUE(RunUntilState({&b, &c}, S::START, Budget(31)));
  ASSERT_TRUE(RunUntilState({&b, &c}, S::QUIZ, Budget(12)));
  EXPECT_EQ(Quiz(c)->oXQuizRoomData.QuizCount, 1);
  EXPECT_FALSE(Quiz(c)->curQuizData.question.empty());
}

// A leaves as the answer time runs out and B, on a slow line, hears of it late: B's time is up
// while A still holds the role for B, so the step to RESULT is B's to take once it becomes the
// master. B, right, then wins alone.
TEST_F(OXQuizRoom, ANewMasterTakesTheStepTheOldOneLeftWith) {
  auto apps = Waiting(2);
  platform::App &a = *apps[0], &b = *apps[1];
  ASSERT_TRUE(RunUntilState({&a, &b}, S::QUIZ, Budget(45)));
  const OXQuizData quiz = Quiz(b)->curQuizData;
  StandAt(b, quiz.answer ? OXQuizPlaceBuilder::Place{}.oArea : OXQuizPlaceBuilder::Place{}.xArea);
  OXQuizManagementManager* q = Quiz(b);
  const double timeUp = q->oXQuizRoomData.playQuizTime + OXQuizPlayManager::kQuestionDelay + 20;
  ASSERT_TRUE(h.RunUntil([&] { return q->NetworkTime() >= timeUp - 2.0 / 60; }, 60 * 25));
  platform::rooms::RoomClient::Of(b).SetNetworkConditions({.latency = 0.3});
  ASSERT_TRUE(Tap(a, "btnLeaveWorld"));
  ASSERT_TRUE(h.RunUntil([&] { return IsMaster(b); }, 300));
  EXPECT_EQ(State(b), S::QUIZ) << "B's time was up before it held the role";
  ASSERT_TRUE(RunUntilState({&b}, S::RESULT, 120));
  ASSERT_TRUE(RunUntilState({&b}, S::CHECK_RESULT, Budget(6)));
  EXPECT_EQ(Participants(b), Ids{Uid(b)});
  EXPECT_TRUE(Shown(b, "OXQuizFinalResultPanel"));
}

// Before A, B lost focus, so the first focused participant after A would be C: the role still
// goes to B, the next player in the room's order.
TEST_F(OXQuizRoom, TheMasterLosingFocusHandsOverToTheNextPlayerInRoomOrder) {
  auto apps = Waiting(3);
  platform::App &a = *apps[0], &b = *apps[1], &c = *apps[2];
  ASSERT_TRUE(IsMaster(a));
  Focus(b, false);
  ASSERT_TRUE(h.RunUntil([&] { return !Focused(a, Uid(b)); }, 120));
  Focus(a, false);
  ASSERT_TRUE(h.RunUntil([&] { return IsMaster(b); }, 120));
  h.Step(10);
  EXPECT_TRUE(IsMaster(b));
  EXPECT_FALSE(IsMaster(c));
  EXPECT_FALSE(Focused(c, Uid(a)));
  EXPECT_EQ(Participants(c).size(), 3u);
}

}  // namespace
}  // namespace brisora
