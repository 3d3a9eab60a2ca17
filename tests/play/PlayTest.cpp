// Game processes on one brisora-server, each running a script of this folder as a player would: a
// late joiner sees a seated player seated and the Channels search finds a world; a player killed and
// restarted at once is back in the room (no ghost of it holds its place), and once the server stops
// it reads the no-network popup and goes to the lobby. $BRISORA_PLAY_SHOTS names a folder that
// keeps the screenshots.

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/common/TempDir.h"
#include "tests/server/ServerProcess.h"

namespace servertest {
namespace {

namespace fs = std::filesystem;

std::string Match(const std::string& text, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

bool Has(const std::string& text, const std::string& pattern) { return std::regex_search(text, std::regex(pattern)); }

class Play : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()) << ReadAll(server.log()); }
  void TearDown() override { KeepShots(); }

  // A game on the data folder `player`, running `script` of this folder from the test folder (its
  // screenshots land there); its output goes to `<log>.log`.
  pid_t Game(const std::string& player, const char* script, const std::string& log) {
    const std::string command = "cd '" + dir.path().string() + "' && exec '" BRISORA_GAME_BIN
                                "' --headless --realtime --trace --data-dir '" + (dir / player).string() +
                                "' --server " + server.address() + " --script '" BRISORA_TEST_DIR "/" + script + "'";
    return Spawn({"/bin/sh", "-c", command}, Log(log));
  }
  fs::path Log(const std::string& name) const { return dir / (name + ".log"); }
  std::string Read(const std::string& name) const { return ReadAll(Log(name)); }
  static std::string UidIn(const std::string& log) { return Match(log, "signin (\\S+) guest"); }
  ::testing::AssertionResult Shot(const char* name) const {
    if (fs::exists(dir / name) && fs::file_size(dir / name) > 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no screenshot " << name;
  }
  void KeepShots() const {
    const char* keep = std::getenv("BRISORA_PLAY_SHOTS");
    if (!keep || !*keep) return;
    fs::create_directories(keep);
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), fs::path(keep) / entry.path().filename(), fs::copy_options::overwrite_existing);
  }

  testkit::TempDir dir;
  ServerProcess server{dir / "server"};
};

// A sits on the first seat; B, started only then, sees A seated in its pose on the seat; A then
// types "fashion" into the Channels search and the list holds that world.
TEST_F(Play, ALateJoinerSeesTheSeatedPlayerAndTheSearchFindsAWorld) {
  const pid_t a = Game("a", "late-joiner-a.txt", "a");
  ASSERT_TRUE(WaitForText(Log("a"), "sit \\S+ Chair0", 90)) << Read("a");
  const std::string uidA = UidIn(Read("a"));
  ASSERT_FALSE(uidA.empty()) << Read("a");
  const pid_t b = Game("b", "late-joiner-b.txt", "b");
  EXPECT_EQ(WaitFor(b, 90), 0) << Read("b");
  EXPECT_EQ(WaitFor(a, 90), 0) << Read("a");
  const std::string logA = Read("a"), logB = Read("b");
  EXPECT_TRUE(Has(logB, "room player present " + uidA)) << "A was in the room before B came\n" << logB;
  EXPECT_TRUE(Has(logB, "anim " + uidA + " [FS]_SitDown")) << "B draws A in the seated pose\n" << logB;
  const size_t shotB = logB.find("script screenshot b-sees-a.png");
  ASSERT_NE(shotB, std::string::npos) << logB;
  EXPECT_FALSE(Has(logB.substr(0, shotB), "stand " + uidA)) << "A is still seated in B's picture\n" << logB;
  EXPECT_TRUE(Has(logA, "search found fashion")) << logA;
  for (const char* shot : {"a-seated.png", "a-search.png", "b-sees-a.png"}) EXPECT_TRUE(Shot(shot));
  EXPECT_EQ(server.Stop(), 0);
}

// A is killed in the room and started again on its data folder straight away: its new connection
// replaces the dead one at once, so what it says reaches B. Then the server stops for good: A shows
// the no-network popup, and its confirm leads to the lobby.
TEST_F(Play, ARestartedPlayerIsBackAtOnceAndAStoppedServerSaysSo) {
  const pid_t first = Game("a", "restart-a1.txt", "a1");
  ASSERT_TRUE(WaitForText(Log("a1"), "room joined", 90)) << Read("a1");
  const std::string uidA = UidIn(Read("a1"));
  ASSERT_FALSE(uidA.empty()) << Read("a1");
  const pid_t b = Game("b", "restart-b.txt", "b");
  ASSERT_TRUE(WaitForText(Log("b"), "room player (entered|present) " + uidA, 90)) << Read("b");
  kill(first, SIGKILL);
  WaitFor(first, 10);
  const pid_t again = Game("a", "restart-a2.txt", "a2");
  ASSERT_TRUE(WaitForText(Log("b"), "chat " + uidA + " NORMAL \"back again\"", 60))
      << "B hears the restarted A\n" << Read("b") << "\n----\n" << Read("a2");
  for (const char* log : {"a2", "b"})
    EXPECT_FALSE(Has(Read(log), "a second avatar for " + uidA + " is refused")) << log << "\n" << Read(log);
  EXPECT_FALSE(Has(Read("a2"), "room player present " + uidA)) << "A meets its own ghost\n" << Read("a2");
  server.Kill();
  EXPECT_EQ(WaitFor(again, 120), 0) << Read("a2");
  WaitFor(b, 60);
  const std::string logA = Read("a2");
  const size_t popup = logA.find("popup WORNING");
  ASSERT_NE(popup, std::string::npos) << logA;
  EXPECT_NE(logA.find("scene Lobby", popup), std::string::npos) << "the confirm leads to the lobby\n" << logA;
  for (const char* shot : {"a-no-network.png", "a-lobby.png"}) EXPECT_TRUE(Shot(shot));
}

}  // namespace
}  // namespace servertest
