// Report targets with owners: a target whose owner is gone hears nothing more.

#include "platform/rooms/CallbackTargets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rooms/RoomBehaviour.h"
#include "tests/platform/rooms/RoomTestKit.h"

using namespace rooms_test;

namespace {

// Logs its name when the lobby report reaches it, so the log shows who heard the report and in
// what order. The also hook runs after that, which lets a test change owners while a round is
// under way.
struct Named : RoomCallbacks {
  Named(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(&l) {}
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> also;
  void OnJoinedLobby() override {
    log->push_back(name);
    if (also) also();
  }
};

TEST(CallbackTargetsTest, TargetOfAGoneOwnerIsSkippedAndItsPlaceTakenByANewOne) {
  std::vector<std::string> log;
  Named first("first", log), second("second", log), third("third", log);
  auto secondOwner = std::make_shared<int>(2);
  auto thirdOwner = std::make_shared<int>(3);
  // Runs inside Each, so the owner of second is still there when the round starts. Only a check
  // made at each target's own turn leaves second out.
  first.also = [&] { secondOwner.reset(); };  // gone before its turn in this round
  CallbackTargets targets;
  targets.Add(&first);
  targets.Add(&second, secondOwner);
  targets.Add(&third, thirdOwner);
  targets.Each([](RoomCallbacks& t) { t.OnJoinedLobby(); });
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  // The target object itself still exists here; it is the loss of its owner that ends the
  // registration.
  EXPECT_FALSE(targets.Contains(&second));

  // An object made where a gone one lived registers afresh.
  thirdOwner.reset();
  EXPECT_FALSE(targets.Contains(&third));
  auto newOwner = std::make_shared<int>(4);
  // The same address as before, so the expired entry must not make this look like a repeated
  // registration.
  targets.Add(&third, newOwner);
  first.also = nullptr;
  log.clear();
  targets.Each([](RoomCallbacks& t) { t.OnJoinedLobby(); });
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
}

// A global because AddComponent builds LobbyProbe without arguments. The fixture points it at its
// own list for the length of a test.
std::vector<std::string>* g_heard = nullptr;

struct LobbyProbe : RoomBehaviour<LobbyProbe> {
  void OnPlayerEnteredRoom(const Player& p) override { g_heard->push_back("probe entered"); }
};

// Destroys the probe's object when a player enters, before the probe's turn in that report.
struct Doorman : RoomCallbacks {
  GameObject* victim = nullptr;
  void OnPlayerEnteredRoom(const Player& p) override {
    g_heard->push_back("doorman entered");
    // The pointer is cleared as it is handed over, so a further player entering does not destroy
    // the same object again.
    Destroy(std::exchange(victim, nullptr));
  }
};

class RoomBehaviourOwnerTest : public RoomFixture {
 protected:
  void SetUp() override { g_heard = &heard; }
  void TearDown() override { g_heard = nullptr; }
  std::vector<std::string> heard;
  Doorman doorman;
};

TEST_F(RoomBehaviourOwnerTest, DestroyedBehaviourHearsNoReportEvenBeforeTheSweep) {
  Peer& host = AddPeer("host");
  ASSERT_TRUE(Join(host, "hall"));
  App::Scope scope(*host.app);
  // Added before the probe exists, so the doorman has the earlier turn. In the other order the
  // probe would hear the report before being destroyed.
  host->AddCallbackTarget(&doorman);
  GameObject* probe = GameObject::Create("probe");
  probe->AddComponent<LobbyProbe>();
  doorman.victim = probe;
  h.Step();

  Peer& guest = AddPeer("guest");
  ASSERT_TRUE(Join(guest, "hall"));
  Settle();
  EXPECT_EQ(heard, std::vector<std::string>{"doorman entered"});
}

}  // namespace
