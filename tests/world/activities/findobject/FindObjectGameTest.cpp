#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FindObjectWorld.h"
#include "platform/rooms/NetworkView.h"
#include "world/activities/findobject/FindObjectInteract.h"

namespace brisora {
namespace {

using platform::App;
using platform::rooms::RpcTarget;
using Step = FindObjectGameStep;

constexpr const char* kNeedMore = "message_need_more_people_find_the_hidden";

// Interval 10 at 12:23:15 schedules the game 6 min 45 s later; interval 7 at minute 57 makes it due
// at once. Due with two players, both see the need-more-people line and the master schedules
// again: at the next mark, or at the top of the hour when no mark is left (never at once again).
TEST_F(FindObjectWorld, SchedulesAtTheMarksAndSchedulesAgainWhenTooFewPlayersAreThere) {
  App& a = Join();
  App& b = Join();
  SetClock(At(12, 23, 15));
  Reschedule(a);
  EXPECT_TRUE(h.RunUntil([&] { return Scheduled(a, 6, 45) && Scheduled(b, 6, 45); }, 30));
  EXPECT_EQ(Lines(b, kNeedMore), 0);

  SetClock(At(12, 57, 0), 7);
  Reschedule(a);
  EXPECT_TRUE(h.RunUntil([&] { return Scheduled(b, 2, 60); }, 30)) << "the next try at 13:00:00";
  h.StepSeconds(2);
  for (App* p : {&a, &b}) EXPECT_EQ(Lines(*p, kNeedMore), 1);

  SetClock(At(12, 29, 58));
  Reschedule(a);
  ASSERT_TRUE(h.RunUntil([&] { return Scheduled(b, 0, 2); }, 30));
  h.StepSeconds(1.5);
  EXPECT_EQ(Lines(b, kNeedMore), 1) << "not due before 12:30:00";
  EXPECT_TRUE(h.RunUntil([&] { return Lines(a, kNeedMore) == 2 && Lines(b, kNeedMore) == 2; }, 60));
  EXPECT_TRUE(h.RunUntil([&] { return Scheduled(a, 9, 60) && Scheduled(b, 9, 60); }, 30)) << "at 12:40:00";
  EXPECT_EQ(Game(b).step, Step::WAIT);
}

// B joins while the room waits: its own wait starts from the room's older values and ends after the
// master's. Both still see the need-more-people line once, when the master finds too few.
TEST_F(FindObjectWorld, ALateJoinerSeesTheNeedMorePeopleLineToo) {
  App& a = Join();
  // The schedule of A's world start-up is in before the clock is set.
  ASSERT_TRUE(h.RunUntil([&] { return Prop(a, FindObjectManager::find_object_game_step) == 1; }, 300));
  SetClock(At(12, 29, 30));
  Reschedule(a);
  ASSERT_TRUE(h.RunUntil([&] { return Scheduled(a, 0, 30); }, 300));
  App& b = Join();
  SetClock(Now());  // the newcomer's clock too
  ASSERT_LT(Now().Minute(), 30) << "B joined before the game was due";
  ASSERT_TRUE(h.RunUntil([&] { return Lines(a, kNeedMore) == 1; }, 60 * 40));
  EXPECT_TRUE(h.RunUntil([&] { return Lines(b, kNeedMore) == 1; }, 60 * 2));
  h.StepSeconds(35);
  for (App* p : {&a, &b}) EXPECT_EQ(Lines(*p, kNeedMore), 1);
}

class FourFinders : public FindObjectWorld {
 protected:
  // Sends a remote call of the game from `app` to everybody, as a modified client could.
  static void Forge(App& app, const char* method, const std::string& uid) {
    App::Scope s(app);
    Game(app).view()->RPC(FindObjectManager::kComponent, method, RpcTarget::All, uid);
  }
  bool RunUntilHunt(int number) {
    return h.RunUntil(
        [&] {
          for (App* p : apps)
            if (Game(*p).playCount != number || !Hidden(*p)) return false;
          return true;
        },
        60 * 45);  // a hunt timed out and the pause after it
  }
};

// Four players claim one object within a second (D, D again, B, then C and the master A in one
// frame): D, B and A win in the order their claims reached the master, each paid once; C gets
// nothing and is not offered the object again. A forged winner call from C, or a claim of C's in
// B's name, changes nothing. Hunts without winners end by time over 32.5 s after they began; after
// the third the game ends and the next one is scheduled.
TEST_F(FourFinders, ThreeWinInArrivalOrderAtTheMasterEachPaidOnce) {
  App& a = Join();
  App& b = Join();
  App& c = Join();
  App& d = Join();
  SetClock(At(12, 29, 58), 10, "120");
  Reschedule(a);
  ASSERT_TRUE(RunUntilHunt(1));
  for (App* p : apps) EXPECT_EQ(Lines(*p, "message_find_hidden_start_1"), 1);
  const std::vector<int> coins0 = {Coins(a), Coins(b), Coins(c), Coins(d)};

  Forge(c, "RPCFindObject", Uid(c));
  Forge(c, "RPCCheckFindObject", Uid(b));
  h.Step(10);
  for (App* p : apps) EXPECT_EQ(Count(*p, "found "), 0) << "a winner call from a non-master, a claim in another's name";

  const int systemLines = Count(b, "chat - SYSTEM");
  const std::string button = "btn" + Hidden(a)->gameObject()->name();
  const platform::Vector2 spot = Flat(*Hidden(a)->gameObject());
  for (App* p : {&d, &b, &a, &c}) Place(*p, spot);
  h.StepSeconds(0.5);
  ASSERT_TRUE(testkit::Finger(h, d, 6).Tap(button)) << Dump(d);
  Forge(d, "RPCCheckFindObject", Uid(d));  // the same finder claims again
  h.Step(6);
  ASSERT_TRUE(testkit::Finger(h, b, 6).Tap(button));
  ASSERT_TRUE(testkit::Finger(h, c, 0).Tap(button));  // C and the master in the same frame
  ASSERT_TRUE(testkit::Finger(h, a, 6).Tap(button));
  h.Step(20);

  const std::vector<std::string> winners = {Uid(d), Uid(b), Uid(a)};
  EXPECT_EQ(Game(a).syncFounderList, winners);

  for (App* p : apps) {
    for (const std::string& w : winners) EXPECT_EQ(Count(*p, "found " + w), 1);
    EXPECT_EQ(Count(*p, "found " + Uid(c)), 0);
  }
  EXPECT_EQ(Coins(d) - coins0[3], 120);
  EXPECT_EQ(Coins(b) - coins0[1], 120);
  EXPECT_EQ(Coins(a) - coins0[0], 120);
  EXPECT_EQ(Coins(c), coins0[2]);
  EXPECT_FALSE(Game(c).GetIsPlayingFindObjectGame()) << "the fourth cannot claim again in this hunt";
  EXPECT_EQ(Count(b, "chat - SYSTEM") - systemLines, 3);
  for (const std::string& w : winners) {
    App::Scope s(b);
    const std::string line =
        ChatTexts::Format("message_find_hidden_winner", AvatarOf(b, w)->worldCharInfo().charData.name);
    EXPECT_GE(Count(b, "chat - SYSTEM \"" + line + "\""), 1) << "a winner line names each finder's avatar";
  }

  ASSERT_TRUE(RunUntilHunt(2));
  const double began = h.seconds();
  ASSERT_TRUE(h.RunUntil([&] { return Lines(b, "message_time_over_the_hidden") == 1; }, 60 * 40));
  EXPECT_NEAR(h.seconds() - began, 32.5, 0.2);
  ASSERT_TRUE(RunUntilHunt(3));
  ASSERT_TRUE(h.RunUntil([&] { return Game(a).step == Step::WAIT && Game(d).step == Step::WAIT; }, 60 * 60));
  const FindObjectManager::RemainTime next = FindObjectManager::CalculateNextTime(Now(), 10);
  EXPECT_EQ(Prop(d, FindObjectManager::remain_min_idx), next.min) << "the next game at 12:40";
  for (App* p : apps) {
    EXPECT_EQ(Lines(*p, "message_time_over_the_hidden"), 2);
    EXPECT_EQ(Lines(*p, "message_find_hidden_next_2"), 2);
    EXPECT_EQ(Prop(*p, FindObjectManager::play_count_idx), 0);
    EXPECT_EQ(Hidden(*p), nullptr);
  }
  EXPECT_EQ(Coins(c), coins0[2]);
}

// D joins during hunt 1: it takes the step, the hunt number and the ids from the room but sees the
// object only from the next hunt on. The master leaves during hunt 1; the next master times the
// hunt out, runs hunts 2 and 3 and schedules the next game.
TEST_F(FourFinders, ANewMasterCarriesOnAndALateJoinerTakesTheRunningGame) {
  App& a = Join();
  App& b = Join();
  App& c = Join();
  SetClock(At(12, 29, 58));
  Reschedule(a);
  ASSERT_TRUE(RunUntilHunt(1));
  App& d = Join();
  SetClock(Now());  // the newcomer's clock too
  EXPECT_EQ(Game(d).step, Step::PLAY);
  EXPECT_EQ(Game(d).playCount, 1);
  EXPECT_EQ(Game(d).findObjIdx, Game(a).findObjIdx);
  EXPECT_EQ(Hidden(d), nullptr);

  platform::rooms::RoomClient::Of(a).LeaveRoom();
  apps.erase(apps.begin());
  h.Step(10);
  ASSERT_TRUE(platform::rooms::RoomClient::Of(b).IsMasterClient());
  ASSERT_TRUE(RunUntilHunt(2)) << "hunt 1 timed out by the new master";
  EXPECT_EQ(Lines(c, "message_time_over_the_hidden"), 1);
  ASSERT_TRUE(RunUntilHunt(3));
  ASSERT_TRUE(h.RunUntil([&] { return Game(c).step == Step::WAIT && Game(d).step == Step::WAIT; }, 60 * 60));
  for (App* p : apps) EXPECT_EQ(Lines(*p, "message_find_hidden_start_1"), p == &d ? 0 : 1) << "one game";
}

// B stands at the object with its button up while A, C and D find it: the object goes at once and
// B's button with it; walked away, B is not offered the object when the next hunts show it.
TEST_F(FourFinders, ASpotsButtonGoesWithItsObject) {
  App& a = Join();
  App& b = Join();
  App& c = Join();
  App& d = Join();
  SetClock(At(12, 29, 58));
  Reschedule(a);
  ASSERT_TRUE(RunUntilHunt(1));
  FindObject* first = Hidden(b);
  const std::string button = "btn" + first->gameObject()->name();
  const platform::Vector2 spot = Flat(*first->gameObject());
  for (App* p : {&b, &a, &c, &d}) Place(*p, spot);
  testkit::Finger fb(h, b);
  ASSERT_TRUE(fb.WaitFor(button, 30)) << "B is offered the object";
  for (App* p : {&a, &c, &d}) ASSERT_TRUE(testkit::Finger(h, *p, 6).Tap(button));
  ASSERT_TRUE(h.RunUntil([&] { return !first->shown(); }, 120)) << "three finders end the hunt";
  EXPECT_FALSE(b.Find(button.c_str()));
  Place(b, spot + platform::Vector2{5, 0});
  for (int hunt : {2, 3}) {
    ASSERT_TRUE(RunUntilHunt(hunt));
    h.Step(10);
    const std::string shown = "btn" + Hidden(b)->gameObject()->name();
    EXPECT_FALSE(b.Find(shown.c_str())) << "hunt " << hunt << ": not offered from 5 units away";
    App::Scope s(b);
    EXPECT_FALSE(first->gameObject()->GetComponent<FindObjectInteract>()->panelShown());
  }
}

}  // namespace
}  // namespace brisora
