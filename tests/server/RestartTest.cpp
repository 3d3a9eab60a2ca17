// Deploys as an operator makes them: the server stops under a player connected over TLS (the
// player reads the no-network popup, its confirm takes it back to the lobby, and it exits cleanly), and a second server started on a port
// in use gives up with the reason instead of sharing the port.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include "ServerProcess.h"
#include "tests/common/TempDir.h"

namespace servertest {
namespace {

TEST(ServerRestart, APlayerOverTlsOutlivesTheServerAndExitsCleanly) {
  testkit::TempDir dir;
  const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
  const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
                           " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " + key + " -out " + cert +
                           " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl cannot make a test certificate";
  ServerProcess server(dir / "server");
  ASSERT_TRUE(server.Start({"--tls-cert", cert, "--tls-key", key})) << ReadAll(server.log());
  const auto script = dir / "play.txt";
  // The confirm's tap waits for the popup.
  std::ofstream(script) << "tap btnAnony\ntap dialogButton\nwait 0.5\ntap saveButton\ntap leftButton\nwait 6\ntap btnSkipTutorial\nwait 6\ntap btnCloseWelcome\nwait 1\ntap worldButton\ntap btnConfirm\nwait 2\n";
  setenv("BRISORA_SERVER_CA", cert.c_str(), 1);
  const pid_t player = Spawn({BRISORA_GAME_BIN, "--headless", "--realtime", "--trace", "--data-dir",
                              (dir / "player").string(), "--server", "https://127.0.0.1:" + std::to_string(server.port()),
                              "--script", script.string()},
                             dir / "player.log");
  unsetenv("BRISORA_SERVER_CA");
  const bool joined = WaitForText(dir / "player.log", "room joined", 60);
  EXPECT_EQ(server.Stop(), 0);
  const int exit = WaitFor(player, 60);
  const std::string log = ReadAll(dir / "player.log");
  ASSERT_TRUE(joined) << log;
  EXPECT_EQ(exit, 0) << log;
  // Past the room's loss, the player reads the no-network popup and, confirmed, is back in the lobby.
  const size_t world = log.rfind("scene World");
  ASSERT_NE(world, std::string::npos) << log;
  const size_t popup = log.find("popup WORNING", world);
  ASSERT_NE(popup, std::string::npos) << log;
  EXPECT_NE(log.find("scene Lobby", popup), std::string::npos) << log;
}

TEST(ServerRestart, ASecondServerOnAPortInUseExitsWithTheReason) {
  testkit::TempDir dir;
  ServerProcess first(dir / "first");
  ASSERT_TRUE(first.Start()) << ReadAll(first.log());
  const pid_t second = Spawn({BRISORA_SERVER_BIN, "--data-dir", (dir / "second").string(), "--listen",
                              first.address(), "--resources", BRISORA_RESOURCE_DIR},
                             dir / "second.log");
  EXPECT_EQ(WaitFor(second, 30), 1);
  EXPECT_NE(ReadAll(dir / "second.log").find("in use"), std::string::npos) << ReadAll(dir / "second.log");
  EXPECT_EQ(first.Stop(), 0);
}

}  // namespace
}  // namespace servertest
