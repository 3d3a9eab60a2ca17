// Two brisora-servers on one PostgreSQL database: what a player does through one server holds on
// the other at once: its sign-in, its stored files and their quota, its room ticket.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/cloud/SessionDigest.h"
#include "tests/common/PgScratch.h"
#include "tests/server/ServerTestKit.h"

namespace platform::server {
namespace {

using namespace platform::rooms;
using servertest::Bearer;
using servertest::Guest;

class SharedServersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pg.available()) GTEST_SKIP() << pg.reason();
    a = Server(dirA);
    b = Server(dirB);
    ASSERT_TRUE(a && b);
    httpA = std::make_unique<httplib::Client>("127.0.0.1", a->port());
    httpB = std::make_unique<httplib::Client>("127.0.0.1", b->port());
  }
  std::unique_ptr<BrisoraServer> Server(const testkit::TempDir& dir) {
    ServerOptions o;
    o.dataDir = dir / "server";
    o.port = 0;
    o.resourceDir = BRISORA_RESOURCE_DIR;
    o.database = pg.conninfo();
    o.storageBytesPerAccount = 100;
    // Servers of one database share the key sessions are kept by.
    std::filesystem::create_directories(o.dataDir);
    std::ofstream(o.dataDir / platform::cloud::SessionDigest::kKeyFileName) << std::string(64, '7') << "\n";
    auto s = BrisoraServer::Start(o);
    EXPECT_TRUE(s.ok()) << s.error();
    return s.ok() ? std::move(*s) : nullptr;
  }
  // What a room connection that says `hello` at `server` is greeted as: its user id, or "" when
  // it was refused.
  static std::string GreetedAs(BrisoraServer& server, const std::string& hello) {
    auto link = *net::RemoteRoomLink::Create(*net::ServerAddress::Parse("127.0.0.1:" + std::to_string(server.port())));
    link->SetTicketSource([hello](std::string, std::function<void(std::string)> done) { done(hello); });
    auto account = std::make_shared<platform::cloud::SessionLink>(1, nullptr);
    account->SetToken("unused.token");
    const uint32_t conn = link->Open(account);
    MessageQueue out;
    out.Push(0, 0).kind = MessageKind::Connect;
    link->Send(conn, out);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      link->Advance();
      MessageQueue in;
      link->Receive(conn, in);
      for (; !in.empty(); in.PopFront()) {
        if (in.front().msg.kind == MessageKind::ConnectedToMaster) return in.front().msg.text;
        if (in.front().msg.kind == MessageKind::Disconnected) return {};
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
  }

  testkit::PgScratch pg;
  testkit::TempDir dirA, dirB;
  std::unique_ptr<BrisoraServer> a, b;
  std::unique_ptr<httplib::Client> httpA, httpB;
};

TEST_F(SharedServersTest, ASignInThroughOneServerIsGoodOnTheOtherAtOnce) {
  for (int i = 0; i < 20; ++i) {  // each asked of the other server right after its answer
    const Guest g = servertest::SignIn(*httpA);
    ASSERT_FALSE(g.token.empty());
    auto res = httpB->Get(servertest::UserPath(g.uid), Bearer(g));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << i << ": " << res->body;
  }
  const Guest g = servertest::SignIn(*httpA);
  Guest forged = g;
  forged.token += "x";
  EXPECT_EQ(httpB->Get(servertest::UserPath(g.uid), Bearer(forged))->status, 401);
  ASSERT_EQ(httpA->Post("/.auth/signout", Bearer(g), "{}", "application/json")->status, 200);
  // The other server's memory lets go once the sign-out's announcement came.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  while ((status = httpB->Get(servertest::UserPath(g.uid), Bearer(g))->status) != 401 &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(status, 401);
}

TEST_F(SharedServersTest, AFileStoredThroughOneServerIsServedAndCountedByTheOther) {
  const Guest g = servertest::SignIn(*httpA);
  const std::string path = "/.storage/Profile/" + g.uid + "/";
  const std::string picture = std::string("\0\x01\xff", 3) + std::string(77, 'p');
  ASSERT_EQ(httpA->Put(path + "256", Bearer(g), picture, "image/png")->status, 200);
  auto got = httpB->Get(path + "256");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, picture);
  auto url = httpB->Get("/.storage-url/Profile/" + g.uid + "/256", Bearer(g));
  EXPECT_EQ(url->status, 200) << url->body;
  EXPECT_EQ(httpB->Get(path + "none")->status, 404);

  // The quota (100 bytes) counts what was stored through either server.
  EXPECT_EQ(httpB->Put(path + "128", Bearer(g), std::string(30, 'q'), "image/png")->status, 413);
  EXPECT_EQ(httpB->Put(path + "256", Bearer(g), std::string(95, 'r'), "image/png")->status, 200);  // replaces
  EXPECT_EQ(httpA->Get(path + "256")->body, std::string(95, 'r'));
  // The access rules hold as on one server: another account's folder is not writable.
  const Guest other = servertest::SignIn(*httpB);
  EXPECT_EQ(httpB->Put(path + "64", Bearer(other), "x", "image/png")->status, 403);
}

TEST_F(SharedServersTest, ARoomTicketFromOneServerAdmitsAtEitherOnce) {
  const Guest g = servertest::SignIn(*httpA);
  auto ticket = [&](httplib::Client& http) {
    auto res = http.Post("/.auth/room-ticket", Bearer(g), "{}", "application/json");
    if (!res || res->status != 200) return std::string();
    return platform::data::OrderedJson::parse(res->body).value("ticket", std::string());
  };
  const std::string fromA = ticket(*httpA);
  ASSERT_FALSE(fromA.empty());
  EXPECT_EQ(GreetedAs(*b, fromA), g.uid);
  EXPECT_EQ(GreetedAs(*a, fromA), "");  // used
  EXPECT_EQ(GreetedAs(*a, "rt-" + std::string(64, '0')), "");
  // A ticket of a session that ended admits no one.
  const std::string late = ticket(*httpB);
  ASSERT_FALSE(late.empty());
  ASSERT_EQ(httpA->Post("/.auth/signout", Bearer(g), "{}", "application/json")->status, 200);
  EXPECT_EQ(GreetedAs(*a, late), "");
}

}  // namespace
}  // namespace platform::server
