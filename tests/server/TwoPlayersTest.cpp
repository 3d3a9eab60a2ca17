// Two game processes on one brisora-server: each signs in as its own guest, enters the world and
// meets the other in the same room.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "ServerProcess.h"
#include "tests/common/TempDir.h"

namespace servertest {
namespace {

std::string Match(const std::string& text, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

TEST(TwoPlayers, MeetInOneWorldRoomThroughTheServer) {
  testkit::TempDir dir;
  ServerProcess server(dir / "server");
  ASSERT_TRUE(server.Start()) << ReadAll(server.log());
  // The second player arrives while the first is still in the room, and both stay a while.
  const auto script = dir / "play.txt";
  std::ofstream(script) << "tap btnAnony\ntap dialogButton\nwait 0.5\ntap saveButton\ntap leftButton\nwait 6\ntap btnSkipTutorial\nwait 6\ntap btnCloseWelcome\nwait 1\ntap worldButton\nwait 8\n";
  std::vector<pid_t> players;
  for (const char* name : {"a", "b"})
    players.push_back(Spawn({BRISORA_GAME_BIN, "--headless", "--realtime", "--trace", "--data-dir",
                             (dir / name).string(), "--server", server.address(), "--script", script.string()},
                            dir / (std::string(name) + ".log")));
  for (pid_t p : players) EXPECT_EQ(WaitFor(p, 60), 0);
  const std::string a = ReadAll(dir / "a.log"), b = ReadAll(dir / "b.log");
  const std::string uidA = Match(a, "signin (\\S+) guest"), uidB = Match(b, "signin (\\S+) guest");
  ASSERT_FALSE(uidA.empty()) << a;
  ASSERT_FALSE(uidB.empty()) << b;
  EXPECT_NE(uidA, uidB);
  const std::string roomA = Match(a, "room joined (\\S+)"), roomB = Match(b, "room joined (\\S+)");
  ASSERT_FALSE(roomA.empty()) << a;
  EXPECT_EQ(roomA, roomB) << b;
  EXPECT_NE(a.find("scene World"), std::string::npos);
  EXPECT_NE(b.find("scene World"), std::string::npos);
  // Each trace names the other: a newcomer, or a player already there.
  EXPECT_TRUE(std::regex_search(a, std::regex("room player (entered|present) " + uidB))) << a;
  EXPECT_TRUE(std::regex_search(b, std::regex("room player (entered|present) " + uidA))) << b;
  EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace servertest
