// Quotas a client meets over time: new guest accounts from one address in a minute, and the bytes
// one account stores; past either a clear refusal, while what is within still works.

#include <gtest/gtest.h>

#include "ServerTestKit.h"

namespace servertest {
namespace {

std::unique_ptr<platform::server::BrisoraServer> StartWithQuotas(const testkit::TempDir& dir) {
  platform::server::ServerOptions o;
  o.dataDir = dir / "server";
  o.port = 0;
  o.resourceDir = BRISORA_RESOURCE_DIR;
  o.guestsPerAddressPerMinute = 3;
  o.storageBytesPerAccount = 1000;
  auto s = platform::server::BrisoraServer::Start(o);
  return s.ok() ? std::move(*s) : nullptr;
}

TEST(Quota, GuestAccountsFromOneAddressStopAtTheirRate) {
  testkit::TempDir dir;
  auto server = StartWithQuotas(dir);
  ASSERT_TRUE(server);
  httplib::Client http("127.0.0.1", server->port());
  std::vector<Guest> made;
  for (int i = 0; i < 3; ++i) made.push_back(SignIn(http));
  for (const Guest& g : made) EXPECT_FALSE(g.token.empty());
  auto refused = http.Post("/.auth/anonymous", "{}", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429);
  EXPECT_NE(refused->body.find("at most 3 a minute"), std::string::npos) << refused->body;
  // A guest signing in again is no new account.
  auto again = http.Post("/.auth/anonymous", Bearer(made[0]), "{}", "application/json");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200) << again->body;
}

TEST(Quota, AnAccountsStoredObjectsStopAtItsQuota) {
  testkit::TempDir dir;
  auto server = StartWithQuotas(dir);
  ASSERT_TRUE(server);
  httplib::Client http("127.0.0.1", server->port());
  const Guest g = SignIn(http);
  ASSERT_FALSE(g.token.empty());
  auto put = [&](const char* name, size_t bytes) {
    auto res = http.Put("/.storage/Profile/" + g.uid + "/" + name, Bearer(g), std::string(bytes, 'p'), "image/png");
    return res ? res->status : 0;
  };
  struct Step {
    const char* name;
    size_t bytes;
    int status;
  };
  for (const Step& s : {Step{"256", 600, 200}, Step{"128", 600, 413}, Step{"256", 900, 200}, Step{"64", 100, 200},
                        Step{"32", 1, 413}})
    EXPECT_EQ(put(s.name, s.bytes), s.status) << s.name << " " << s.bytes;
}

}  // namespace
}  // namespace servertest
