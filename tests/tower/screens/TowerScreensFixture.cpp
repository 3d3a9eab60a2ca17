#include "tests/tower/screens/TowerScreensFixture.h"

#include "tower/core/rankings/UI_PopUp_Ranking.h"
#include "tower/core/scene/TowerLobbyStandInBuilder.h"

namespace towertest {

void SeededRankings::Read(const std::string& path, ReadDone done) {
  ++reads;
  auto it = nodes.find(path);
  std::optional<Json> node = it == nodes.end() ? std::nullopt : std::optional<Json>(it->second);
  app_.Post([done = std::move(done), node = std::move(node)] { done(node); });
}

void SeededRankings::Write(const std::string&, Json) {}

TowerScreensTest::TowerScreensTest() : finger(h, app) {
  brisora::TowerLobbyStandInBuilder::Build([](std::string_view) {});
  auto owned = std::make_unique<SeededRankings>(app);
  seeded = owned.get();
  app.FindObjectOfType<brisora::UI_PopUp_Ranking>(true)->source = std::move(owned);
  h.Step();
  h.Step();
}

int TowerScreensTest::ActiveChildren(const platform::GameObject* go) {
  int n = 0;
  for (const auto& child : go->children())
    if (child->activeSelf()) ++n;
  return n;
}

}  // namespace towertest
