// What a copy of the server's store gives away: no session secret, only digests under the server's
// key; sessions a store kept in clear are rewritten so on the first start and keep working.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "ServerTestKit.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "server/RestService.h"

namespace servertest {
namespace {

std::vector<std::string> StoredSecrets(const std::filesystem::path& store) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT secret FROM sessions", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}

std::string SecretOf(const Guest& g) { return g.token.substr(g.token.find('.') + 1); }

TEST(SessionStorage, TheStoreHoldsDigestsOfSecretsOnly) {
  testkit::TempDir dir;
  Guest guest;
  {
    auto server = StartServer(dir);
    ASSERT_TRUE(server);
    httplib::Client http("127.0.0.1", server->port());
    guest = SignIn(http);
    ASSERT_FALSE(guest.token.empty());
  }
  const auto rows = StoredSecrets(dir / "server" / "store.db");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0], SecretOf(guest));
  EXPECT_TRUE(rows[0].starts_with("h1:")) << rows[0];
  // The token still signs the guest in after a restart.
  auto server = StartServer(dir);
  ASSERT_TRUE(server);
  httplib::Client http("127.0.0.1", server->port());
  auto res = http.Get(UserPath(guest.uid), Bearer(guest));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200) << res->body;
}

TEST(SessionStorage, SessionsStoredInClearAreRewrittenOnTheFirstStart) {
  testkit::TempDir dir;
  std::string token;
  {  // a store as servers kept it before: secrets in clear
    auto backend = platform::cloud::EmbeddedBackend::Start(
        {.folder = dir / "server", .resourceDir = BRISORA_RESOURCE_DIR, .webServer = false});
    ASSERT_TRUE(backend.ok()) << backend.error();
    platform::server::RestService service(*backend);
    const auto a = service.Handle({.method = "POST", .path = "/.auth/anonymous", .body = "{}"});
    token = platform::data::OrderedJson::parse(a.body).value("token", std::string());
  }
  const Guest guest{token.substr(0, token.find('.')), token};
  ASSERT_EQ(StoredSecrets(dir / "server" / "store.db"), std::vector<std::string>{SecretOf(guest)});
  auto server = StartServer(dir);
  ASSERT_TRUE(server);
  httplib::Client http("127.0.0.1", server->port());
  auto res = http.Get(UserPath(guest.uid), Bearer(guest));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200) << res->body;
  server.reset();
  const auto rows = StoredSecrets(dir / "server" / "store.db");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].starts_with("h1:")) << rows[0];
}

}  // namespace
}  // namespace servertest
