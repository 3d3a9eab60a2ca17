#pragma once
// The tower lobby stand-in on one App, with its rankings read from a source of seeded nodes that
// answers a frame later, as the backend does, and a finger that taps through the event system.

#include <map>
#include <memory>
#include <string>

#include "tests/common/Finger.h"
#include "tests/tower/core/TowerFixture.h"
#include "tower/core/rankings/RankingSource.h"

namespace towertest {

class SeededRankings : public brisora::RankingSource {
 public:
  explicit SeededRankings(platform::App& app) : app_(app) {}
  std::map<std::string, Json> nodes;  // path -> node
  int reads = 0;

  void Read(const std::string& path, ReadDone done) override;
  void Write(const std::string& path, Json value) override;

 private:
  platform::App& app_;
};

class TowerScreensTest : public TowerTest {
 protected:
  TowerScreensTest();
  // The popup's rankings come from `seeded`, which the test keeps.
  SeededRankings* seeded = nullptr;
  testkit::Finger finger;
  static int ActiveChildren(const platform::GameObject* go);
  // Waits until the dialog `id`'s opening reveal (if it has one) has shown every part.
  ::testing::AssertionResult Revealed(const char* id);
};

}  // namespace towertest
