/*
 * Checks when the quiz invitation is on offer, at two levels. The first test calls InWindow
 * directly with a table of offsets from a fixed start. The second runs a client in the world,
 * takes the time from that client's own TimeManager, publishes start records placed around it and
 * steps frames until OXQuizInvitePanel appears or goes away.
 */
#include "OXQuizKit.h"
#include "online/player/TimeManager.h"
#include "online/stores/OXQuizDB.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "util/GachaFunction.h"
#include "world/activities/oxquiz/OXQuizInviteManager.h"

namespace brisora {
namespace {

using platform::data::DateTime;

OXQuizStartData Starting(const std::string& startDate, int waitingTime) {
  OXQuizStartData d;
  d.startDate = startDate;
  d.waitingTime = waitingTime;
  return d;
}

TEST(OXQuizInviteWindow, OpenFromTheStartForTheWaitingTimeOnly) {
  const DateTime start(2026, 12, 28, 12, 0, 0);
  const std::string at = GachaFunction::DateTimeToString(start);
  struct Case {
    const char* what;
    OXQuizStartData data;
    double secondsAfterStart;
    bool open;
  };
  // With a start of 12:00:00 and 60 seconds of waiting, 12:00:59 is inside and 12:01:00 is
  // outside, so the end is exclusive. A waiting time of 0 puts the end on the start, which closes
  // the window even at offset 0.
  const Case cases[] = {
      {"before the start", Starting(at, 60), -1, false},
      {"at the start", Starting(at, 60), 0, true},
      {"inside the window", Starting(at, 60), 59, true},
      {"at the end of the window", Starting(at, 60), 60, false},
      {"no waiting time", Starting(at, 0), 0, false},
      {"a date that does not parse", Starting("soon", 60), 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OXQuizInviteManager::InWindow(c.data, start.AddSeconds(c.secondsAfterStart)), c.open) << c.what;
}

class OXQuizInvite : public OXQuizKit {
 protected:
  std::string DefaultAddress() {
    const auto& cfg = backend->instances();
    return cfg.instances()[cfg.IndexOf(platform::cloud::InstanceRole::Default)].address;
  }
  // The server time as `app` knows it.
  DateTime Now(platform::App& app) {
    platform::App::Scope s(app);
    DateTime now;
    bool got = false;
    TimeManager::Instance()->GetNetTime([&](DateTime t) {
      now = t;
      got = true;
    });
    // The time arrives through a callback that may run frames later, so the client is stepped
    // until it has.
    EXPECT_TRUE(h.RunUntil([&] { return got; }, 120));
    return now;
  }
  void Publish(const OXQuizStartData& d) {
    ASSERT_TRUE(backend->AdminSet(DefaultAddress(), OXQuizDB::OX_QUIZ_INFO, platform::data::ToJson(d)).ok());
  }
};

// The world's invitation follows the start information as the operators change it.
TEST_F(OXQuizInvite, TheWorldShowsTheInvitationOnlyWhileTheQuizTakesPlayers) {
  platform::App& app = World(false);
  h.Step(30);
  EXPECT_FALSE(Shown(app, "OXQuizInvitePanel")) << "the seeded record's window is long past";

  const DateTime now = Now(app);
  // Five seconds into a 600 second window leaves about 595, far more than the 300 frames waited
  // for the panel.
  Publish(Starting(GachaFunction::DateTimeToString(now.AddSeconds(-5)), 600));
  ASSERT_TRUE(h.RunUntil([&] { return Shown(app, "OXQuizInvitePanel"); }, 300));
  ASSERT_TRUE(Tap(app, "btnOXQuizJoin"));
  h.Step(5);
  EXPECT_FALSE(Shown(app, "OXQuizInvitePanel"));
  EXPECT_TRUE(InScene(app, "World")) << "the join button opens nothing";

  // Same start but a longer waiting time: the changed record brings back the panel that the join
  // button closed.
  Publish(Starting(GachaFunction::DateTimeToString(now.AddSeconds(-5)), 900));
  ASSERT_TRUE(h.RunUntil([&] { return Shown(app, "OXQuizInvitePanel"); }, 300));
  // A start one hour ahead puts the present before the window, so the open panel has to go without
  // a tap.
  Publish(Starting(GachaFunction::DateTimeToString(now.AddSeconds(3600)), 600));
  EXPECT_TRUE(h.RunUntil([&] { return !Shown(app, "OXQuizInvitePanel"); }, 300));
}

}  // namespace
}  // namespace brisora
