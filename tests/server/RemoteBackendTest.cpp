// The game's own backend API (Auth, Database) through a brisora-server: the same answers as on
// the embedded form, delivered on each App's loop.

#include <gtest/gtest.h>

#include "ServerTestKit.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/Database.h"
#include "platform/data/AtomicFile.h"
#include "platform/device/SimDevice.h"
#include "platform/net/RemoteServices.h"

namespace servertest {
namespace {

using namespace platform::cloud;

// Two Apps, a and b, run in one Harness against one server. SetUp attaches a by address and hands
// b the same Links, then signs each in as its own guest, so tests can write as one user and listen
// or trespass as the other. Calls start from Users(app), and Await runs the harness until their
// task completes.
class RemoteBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = StartServer(dir);
    // A fatal failure here ends SetUp and gtest then skips the test body, so the tests use server
    // unchecked.
    ASSERT_TRUE(server);
    auto linked = platform::net::RemoteServices::Attach(a, "127.0.0.1:" + std::to_string(server->port()));
    ASSERT_TRUE(linked.ok()) << linked.error();
    links = *linked;
    platform::net::RemoteServices::Attach(b, links);
    // A failed sign-in leaves an empty id and does not stop SetUp.
    uidA = SignInGuest(a);
    uidB = SignInGuest(b);
  }
  template <class T>
  Task<T> Await(Task<T> t) {
    // EXPECT, because ASSERT cannot be used in a function that returns a value. If time runs out,
    // the failure is recorded and the unfinished task is still returned.
    EXPECT_TRUE(RunUntilReal(h, [&] { return t.IsCompleted(); }));
    return t;
  }
  std::string SignInGuest(platform::App& app) {
    // GetInstance takes no App argument, so the Scope has to be in place before it is called; it
    // also covers the wait for the sign-in.
    platform::App::Scope s(app);
    const auto t = Await(Auth::GetInstance().SignInAnonymouslyAsync());
    return t.IsCompletedSuccessfully() ? t.Result().userId : std::string();
  }
  DatabaseReference Users(platform::App& app) {
    // The Scope ends on return while the tests go on using the reference, so which App a reference
    // belongs to is settled here.
    platform::App::Scope s(app);
    return Database::GetInstance(kUserDb)->GetReference("users");
  }

  // Members are destroyed in reverse order: the links go first, then the harness with its Apps,
  // then the server, and the directory last. Keep that order when adding members; a and b also
  // need h to be built before them.
  testkit::TempDir dir;
  std::unique_ptr<platform::server::BrisoraServer> server;
  platform::Harness h;
  platform::App& a = h.AddApp();
  platform::App& b = h.AddApp();
  platform::net::RemoteServices::Links links;
  std::string uidA, uidB;
};

TEST_F(RemoteBackendTest, GuestsWriteTheirOwnRecordsAndHearEachOther) {
  ASSERT_FALSE(uidA.empty());
  ASSERT_NE(uidA, uidB);
  std::vector<int64_t> heard;
  ValueListener listener = Users(b).Child(uidA + "/heartCount").AddValueListener([&](const ValueChangedEvent& e) {
    // An absent value has no number to read, so it is skipped before get.
    if (!e.databaseError && e.snapshot.Exists()) heard.push_back(e.snapshot.Value().get<int64_t>());
  });
  // The write sets the whole record through a, while b listens one level deeper, on heartCount
  // alone.
  const auto write = Await(Users(a).Child(uidA).SetValueAsync({{"heartCount", 4}, {"pTime", "t"}}));
  EXPECT_FALSE(write.IsFaulted()) << write.Error().message;
  // The write's completion on a says nothing about when b's event arrives, so that is waited for
  // separately.
  EXPECT_TRUE(RunUntilReal(h, [&] { return !heard.empty() && heard.back() == 4; })) << heard.size();

  const auto refused = Await(Users(b).Child(uidA + "/heartCount").SetValueAsync(99));
  EXPECT_TRUE(refused.IsFaulted());
  EXPECT_EQ(refused.Error().code, ErrorCode::PermissionDenied);
  // Reading back through the owner shows that the refused 99 left the 4 in place.
  const auto read = Await(Users(a).Child(uidA + "/heartCount").GetValueAsync());
  ASSERT_TRUE(read.IsCompletedSuccessfully());
  EXPECT_EQ(read.Result().Value(), 4);
  // Reading a missing key is a success with an empty snapshot, not a fault.
  const auto absent = Await(Users(a).Child(uidA + "/nothing").GetValueAsync());
  ASSERT_TRUE(absent.IsCompletedSuccessfully());
  EXPECT_FALSE(absent.Result().Exists());
}

TEST_F(RemoteBackendTest, AListenerSeesTheWholeValueAfterEveryChangeOfItsChildren) {
  using platform::data::OrderedJson;
  std::vector<OrderedJson> heard;
  ValueListener listener = Users(a).Child(uidA).AddValueListener([&](const ValueChangedEvent& e) {
    // Unlike in the test above, absent values are kept too, because the first event is checked
    // below.
    if (!e.databaseError) heard.push_back(e.snapshot.Value());
  });
  DatabaseReference own = Users(a).Child(uidA);
  // The record goes from {4, "t"} to {4, "u", hashtagIdx "x"}, since an update keeps the children
  // it does not name, and then to {4, "u"} once hashtagIdx is removed. Each write is awaited, so
  // they apply in this order.
  Await(own.SetValueAsync({{"heartCount", 4}, {"pTime", "t"}}));
  Await(own.UpdateChildrenAsync({{"pTime", "u"}, {"hashtagIdx", "x"}}));
  Await(own.Child("hashtagIdx").RemoveValueAsync());
  const OrderedJson last = {{"heartCount", 4}, {"pTime", "u"}};
  // Only the latest value is compared, so the test does not depend on how many events the three
  // writes cause.
  ASSERT_TRUE(RunUntilReal(h, [&] { return !heard.empty() && heard.back() == last; }))
      << (heard.empty() ? "nothing" : heard.back().dump());
  EXPECT_EQ(heard.front(), nullptr);  // the value at once: absent
}

TEST_F(RemoteBackendTest, CompareAndSetAndIncrementKeepTheirMeaning) {
  DatabaseReference hearts = Users(a).Child(uidA + "/heartCount");
  // An expected value of nullopt means "absent", so this creates the 1 and the same call with 2
  // then conflicts.
  const auto first = Await(hearts.RunCompareAndSet(std::nullopt, 1));
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(first.Result().committed);
  const auto conflict = Await(hearts.RunCompareAndSet(std::nullopt, 2));
  // Losing the comparison is a normal result, not a fault: committed is false and current carries
  // the 1 that was found.
  ASSERT_TRUE(conflict.IsCompletedSuccessfully());
  EXPECT_FALSE(conflict.Result().committed);
  EXPECT_EQ(conflict.Result().current.Value(), 1);
  const auto second = Await(hearts.RunCompareAndSet(platform::data::OrderedJson(1), 2));
  EXPECT_TRUE(second.IsCompletedSuccessfully() && second.Result().committed);
  // The swap from 1 to 2 has gone through by now, so adding 3 gives 5.
  const auto sum = Await(hearts.IncrementAsync(3));
  ASSERT_TRUE(sum.IsCompletedSuccessfully());
  EXPECT_EQ(sum.Result().Value(), 5);
}

TEST_F(RemoteBackendTest, AStoppedServerAnswersUnavailable) {
  DatabaseReference own = Users(a).Child(uidA + "/pTime");
  // The App and its links live on without the server. The write must end in a fault, as a task
  // that never completed would fail inside Await.
  server.reset();
  const auto t = Await(own.SetValueAsync("late"));
  ASSERT_TRUE(t.IsFaulted());
  EXPECT_EQ(t.Error().code, ErrorCode::Unavailable);
}

TEST(RemoteBackendStart, AGameStartedBeforeItsServerSignsInOnceTheServerIsUp) {
  testkit::TempDir dir;
  // Starting and stopping a server is how the test gets a port number that nothing listens on.
  auto first = StartServer(dir);
  ASSERT_TRUE(first);
  const int port = first->port();
  first.reset();  // the port number is ours to reuse
  platform::Harness h;
  platform::App& app = h.AddApp();
  // Attach has to succeed with no server there; only the calls made later need one.
  ASSERT_TRUE(platform::net::RemoteServices::Attach(app, "127.0.0.1:" + std::to_string(port)).ok());
  platform::App::Scope s(app);
  // Unanswered, the sign-in keeps trying and the device reports no network meanwhile.
  auto signIn = Auth::GetInstance().SignInAnonymouslyAsync();
  auto& device = platform::device::SimDevice::Of(app);
  // Waiting for the device to report no network comes first, so that the pending check below is
  // made after the outage was noticed.
  ASSERT_TRUE(RunUntilReal(h, [&] { return !device.internetReachable(); }));
  EXPECT_FALSE(signIn.IsCompleted());

  platform::server::ServerOptions o;
  o.dataDir = dir / "server";
  // The App keeps the address it was attached with, so the new server must take the same port.
  o.port = port;
  o.resourceDir = BRISORA_RESOURCE_DIR;
  auto again = platform::server::BrisoraServer::Start(o);
  ASSERT_TRUE(again.ok()) << again.error();
  // The 30 seconds leave room for the sign-in's next try, whose timing the test does not control.
  ASSERT_TRUE(RunUntilReal(h, [&] { return signIn.IsCompleted(); }, 30));
  EXPECT_TRUE(signIn.IsCompletedSuccessfully()) << signIn.Error().message;
  EXPECT_TRUE(device.internetReachable());
}

// A game that starts with a kept sign-in does not wait for the server: the user is current at
// once, and the server's answer decides afterwards. No answer (server down) keeps the session.
TEST(RemoteBackendRestore, AKeptSessionIsCurrentAtOnceAndOnlyARefusalSignsItOut) {
  testkit::TempDir dir;
  auto server = StartServer(dir);
  ASSERT_TRUE(server);
  // Not const: start captures it by reference and must see the new address when the server is
  // started again below.
  std::string address = "127.0.0.1:" + std::to_string(server->port());
  const auto session = dir / "game" / "cloud" / "session.json";
  // Starts the game on the kept session; whether it is signed in after `seconds`.
  auto start = [&](double seconds, const std::string& uid, bool expectSignedOut) {
    // Each call builds a new App on the same data directory, which is what restarting the game
    // amounts to.
    platform::Harness h;
    platform::App& app = h.AddApp({.dataDir = dir / "game"});
    if (!platform::net::RemoteServices::Attach(app, address).ok()) return false;
    platform::App::Scope s(app);
    Auth& auth = Auth::GetInstance();
    // Checked before the harness runs, so the user can only come from the kept session, not from a
    // server answer.
    EXPECT_TRUE(auth.CurrentUser() && auth.CurrentUser()->userId == uid);
    // With expectSignedOut false the condition never holds and the loop runs for all of `seconds`,
    // giving a wrong sign-out time to show. With true it stops at the first sign-out.
    RunUntilReal(h, [&] { return expectSignedOut && !auth.IsSignedIn(); }, seconds);
    return auth.IsSignedIn();
  };
  std::string uid;
  {
    // The first run makes the session file. Its block ends before the file is read, so no App is
    // still using it.
    platform::Harness h;
    platform::App& app = h.AddApp({.dataDir = dir / "game"});
    ASSERT_TRUE(platform::net::RemoteServices::Attach(app, address).ok());
    platform::App::Scope s(app);
    auto t = Auth::GetInstance().SignInAnonymouslyAsync();
    ASSERT_TRUE(RunUntilReal(h, [&] { return t.IsCompleted(); }));
    ASSERT_TRUE(t.IsCompletedSuccessfully());
    uid = t.Result().userId;
  }
  const auto kept = platform::data::AtomicFile::Read(session);
  ASSERT_TRUE(kept.ok());

  EXPECT_TRUE(start(1, uid, false));
  server.reset();  // no answer: still signed in, the file stays
  EXPECT_TRUE(start(1, uid, false));
  EXPECT_TRUE(std::filesystem::exists(session));

  server = StartServer(dir);
  ASSERT_TRUE(server);
  address = "127.0.0.1:" + std::to_string(server->port());
  // The real uid with a wrong secret passes the CurrentUser check in start, which leaves the
  // sign-out to the server's refusal.
  ASSERT_TRUE(platform::data::AtomicFile::Write(session, R"({"uid": ")" + uid + R"(", "secret": "forged"})").ok());
  EXPECT_FALSE(start(5, uid, true));
  EXPECT_FALSE(std::filesystem::exists(session));  // kept aside, not deleted
  bool aside = false;
  // The rfind from position 0 tests for a prefix; whatever follows it in the name does not matter.
  for (const auto& e : std::filesystem::directory_iterator(session.parent_path()))
    aside = aside || e.path().filename().string().rfind("session.json.invalid-", 0) == 0;
  EXPECT_TRUE(aside);
}

}  // namespace
}  // namespace servertest
