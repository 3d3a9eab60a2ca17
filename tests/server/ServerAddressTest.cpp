// Where the game and the server look for each other: HOST:PORT on the command line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/CommandLine.h"
#include "platform/net/ServerAddress.h"
#include "server/ServerOptions.h"

namespace servertest {
namespace {

// Table-driven checks of the parsers that turn command-line text into addresses and settings. Rows
// go through the static `Parse` functions of `ServerAddress`, `CommandLine` and `ServerOptions`;
// accepted text is compared field by field, refused text must give an empty or failed result. The
// tests share no fixture, but the one on the game's server changes `BRISORA_SERVER` for the whole
// process and has to clear it again.
TEST(ServerAddress, ReadsHostAndPortAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool anyPort;
    const char* host;  // null: refused
    int port;
    bool tls = false;
  };
  // Brackets are stripped from an IPv6 host ("[::1]:80" gives "::1" and 80), while "::1:80"
  // without them is refused. 65536 is one past the largest port. An https address with port 0 is
  // refused even when `anyPort` is true.
  const Case cases[] = {
      {"127.0.0.1:7350", false, "127.0.0.1", 7350}, {"[::1]:80", false, "::1", 80},
      {"game.local:1", false, "game.local", 1},     {"127.0.0.1:0", true, "127.0.0.1", 0},
      {"127.0.0.1:0", false, nullptr, 0},           {"127.0.0.1", false, nullptr, 0},
      {":80", false, nullptr, 0},                   {"h:65536", false, nullptr, 0},
      {"h:80x", false, nullptr, 0},                 {"h:-1", false, nullptr, 0},
      {"https://game.local:443/", false, "game.local", 443, true},
      {"http://127.0.0.1:7350", false, "127.0.0.1", 7350},
      {"https://127.0.0.1:0", true, nullptr, 0},     {"https://:80", false, nullptr, 0},
      {"[::1", false, nullptr, 0},                   {"a b:1", false, nullptr, 0},
      {"::1:80", false, nullptr, 0},                 {"[]:80", false, nullptr, 0},
      {"[::1]x:80", false, nullptr, 0},              {"[fe80::1]:7350", false, "fe80::1", 7350},
  };
  for (const Case& c : cases) {
    auto a = platform::net::ServerAddress::Parse(c.text, c.anyPort);
    // Stops the test on a mismatch, so the lines below read `a` only when it holds an address.
    ASSERT_EQ(a.ok(), c.host != nullptr) << c.text;
    if (!c.host) continue;
    EXPECT_EQ(a->host, c.host) << c.text;
    EXPECT_EQ(a->port, c.port) << c.text;
    EXPECT_EQ(a->tls, c.tls) << c.text;
  }
}

TEST(ServerAddress, AClusterIsAListOfAddressesEachReadAlone) {
  struct Case {
    const char* text;
    std::vector<std::string> hosts;  // empty: refused
  };
  // One empty or bad item refuses the whole list, wherever it stands. Items are not trimmed: the
  // space in "a:1, b:2" is enough to refuse it.
  const Case cases[] = {
      {"127.0.0.1:7351", {"127.0.0.1:7351"}},
      {"a:1,[::1]:2,https://c:3", {"a:1", "[::1]:2", "c:3"}},
      {"a:1,", {}}, {",a:1", {}}, {"a:1,,b:2", {}}, {"a:1,b", {}}, {"a:1, b:2", {}},
  };
  for (const Case& c : cases) {
    auto list = platform::net::ServerAddress::ParseList(c.text);
    ASSERT_EQ(list.ok(), !c.hosts.empty()) << c.text;
    if (!list.ok()) continue;
    std::vector<std::string> got;
    for (const auto& a : *list) got.push_back(a.text());
    EXPECT_EQ(got, c.hosts) << c.text;
  }
}

TEST(ServerAddress, TheGameTakesItsServerFromTheFlagElseTheEnvironment) {
  std::string error;
  // A value inherited from the shell that runs the tests would otherwise break the empty default
  // expected next.
  unsetenv("BRISORA_SERVER");
  EXPECT_EQ(platform::CommandLine::Parse({}, error)->server, "");
  setenv("BRISORA_SERVER", "10.0.0.2:7350", 1);
  EXPECT_EQ(platform::CommandLine::Parse({}, error)->server, "10.0.0.2:7350");
  // The variable is still set here, which is what shows that the flag wins over it.
  EXPECT_EQ(platform::CommandLine::Parse({"--server", "127.0.0.1:9"}, error)->server, "127.0.0.1:9");
  unsetenv("BRISORA_SERVER");
  EXPECT_FALSE(platform::CommandLine::Parse({"--server"}, error));

  auto o = platform::server::ServerOptions::Parse({"--data-dir", "d", "--listen", "0.0.0.0:0"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->host, "0.0.0.0");
  EXPECT_EQ(o->port, 0);
  EXPECT_FALSE(platform::server::ServerOptions::Parse({"--listen", "127.0.0.1:1"}, error));  // no data folder
  EXPECT_EQ(platform::server::ServerOptions::Parse({"--data-dir", "d", "--room-threads", "3"}, error)->roomThreads, 3);
  // Numbers out of range, trailing characters and an empty value are each refused, so "2x" is not
  // read as 2.
  for (const char* bad : {"0", "17", "2x", ""})
    EXPECT_FALSE(platform::server::ServerOptions::Parse({"--data-dir", "d", "--room-threads", bad}, error)) << bad;
}

TEST(ServerOptions, TheAdvertisedRoomAddressIsTheFlagsElseTheListenAddress) {
  struct Case {
    std::vector<std::string> args;
    const char* advertised;  // for a server bound to port 7000; "" = none, nullptr = refused
  };
  for (const Case& c : {Case{{}, "127.0.0.1:7000"},
                        Case{{"--listen", "0.0.0.0:0"}, ""},
                        Case{{"--listen", "0.0.0.0:0", "--advertise", "10.1.2.3"}, "10.1.2.3:7000"},
                        Case{{"--advertise", "rooms.example:7400"}, "rooms.example:7400"},
                        Case{{"--advertise", "[fd00::5]"}, "[fd00::5]:7000"},
                        Case{{"--advertise", "[fd00::5]:9"}, "[fd00::5]:9"},
                        Case{{"--advertise", "0.0.0.0"}, nullptr},
                        Case{{"--advertise", "a b:1"}, nullptr},
                        Case{{"--advertise", "h:99999"}, nullptr}}) {
    // Parsing fails without a data folder, so it is supplied here to leave the row's own arguments
    // as the only reason for a refusal.
    std::vector<std::string> args = {"--data-dir", "d"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string error;
    auto o = platform::server::ServerOptions::Parse(args, error);
    const std::string shown = c.args.empty() ? "(none)" : c.args.back();
    // Tests the pointer, not the text: a row with "" goes on to the comparison below.
    if (!c.advertised) {
      EXPECT_FALSE(o) << shown;
      continue;
    }
    ASSERT_TRUE(o) << shown << ": " << error;
    EXPECT_EQ(o->AdvertisedAddress(7000), c.advertised) << shown;
  }
}

TEST(ServerOptions, LimitsAndQuotasAreFlags) {
  std::string error;
  // Each flag gets a different value, so one stored in another's field would show up.
  auto o = platform::server::ServerOptions::Parse(
      {"--data-dir", "d", "--connections-per-address", "9", "--room-peers-per-address", "8", "--http-threads", "4",
       "--max-body-bytes", "1000", "--streams-per-account", "3", "--guests-per-address-per-minute", "5",
       "--storage-bytes-per-account", "2000", "--admin-token-file", "t"},
      error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->connectionsPerAddress, 9);
  EXPECT_EQ(o->roomPeersPerAddress, 8);
  EXPECT_EQ(o->httpThreads, 4);
  EXPECT_EQ(o->maxBodyBytes, 1000u);
  EXPECT_EQ(o->streamsPerAccount, 3);
  EXPECT_EQ(o->guestsPerAddressPerMinute, 5);
  EXPECT_EQ(o->storageBytesPerAccount, 2000u);
  EXPECT_EQ(o->adminTokenFile, "t");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // An unknown name is reported as such even when its value is missing too, as the second row
  // shows.
  for (const Case& c : {Case{{"--data-dir", "d", "--bogus", "1"}, "unknown option --bogus"},
                        Case{{"--data-dir", "d", "--bogus"}, "unknown option --bogus"},
                        Case{{"--data-dir", "d", "--http-threads"}, "--http-threads needs a value"},
                        Case{{"--data-dir", "d", "--room-peers-per-thread", "5000"}, "a number from 1 to 4095"},
                        Case{{"--data-dir", "d", "--max-body-bytes", "-1"}, "--max-body-bytes: a number"}}) {
    EXPECT_FALSE(platform::server::ServerOptions::Parse(c.args, error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace servertest
