// A new guest who taps the guest button while the server is down: the game says there is no
// network, keeps trying, and signs in once the server is up.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <thread>

#include "ServerProcess.h"
#include "tests/common/TempDir.h"

namespace servertest {
namespace {

// A loopback port nothing listens on (for TCP and UDP) as of now.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

TEST(SignInRetry, AGuestTapWhileTheServerIsDownSignsInOnceItIsUp) {
  testkit::TempDir dir;
  const int port = FreePort();
  const auto script = dir / "play.txt";
  std::ofstream(script) << "tap btnAnony\nwait 25\n";
  const auto log = dir / "player.log";
  const pid_t player = Spawn({BRISORA_GAME_BIN, "--headless", "--realtime", "--trace", "--data-dir",
                              (dir / "player").string(), "--server", "127.0.0.1:" + std::to_string(port), "--script",
                              script.string()},
                             log);
  const bool warned = WaitForText(log, "popup NON_NETWORK", 30);
  const pid_t server = Spawn({BRISORA_SERVER_BIN, "--data-dir", (dir / "server").string(), "--listen",
                              "127.0.0.1:" + std::to_string(port), "--resources", BRISORA_RESOURCE_DIR},
                             dir / "server.log");
  const bool signedIn = WaitForText(log, "signin \\S+ guest", 60);
  EXPECT_EQ(WaitFor(player, 90), 0) << ReadAll(log);
  kill(server, SIGTERM);
  EXPECT_EQ(WaitFor(server, 30), 0) << ReadAll(dir / "server.log");
  EXPECT_TRUE(warned) << ReadAll(log);
  EXPECT_TRUE(signedIn) << ReadAll(log);
  // Past the sign-in the game goes on from the title to its first scene.
  const std::string text = ReadAll(log);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex("signin \\S+ guest"))) << text;
  EXPECT_TRUE(std::regex_search(text.substr(static_cast<size_t>(m.position())), std::regex("scene (Custom|Lobby|Shop)")))
      << text;
}

}  // namespace
}  // namespace servertest
