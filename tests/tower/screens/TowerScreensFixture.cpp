#include "tests/tower/screens/TowerScreensFixture.h"

#include "tower/core/rankings/UI_PopUp_Ranking.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/scene/TowerLobbyStandInBuilder.h"
#include "tower/core/widgets/UI_PopUpReveal.h"
#include "tower/core/widgets/UI_PopUpSlide.h"

namespace towertest {

// Answers through the app's queue, not inside the call, as a real read would. The node is copied
// now, so later changes to nodes do not alter this answer; an unknown path gives an empty
// optional.
void SeededRankings::Read(const std::string& path, ReadDone done) {
  ++reads;
  auto it = nodes.find(path);
  std::optional<Json> node = it == nodes.end() ? std::nullopt : std::optional<Json>(it->second);
  app_.Post([done = std::move(done), node = std::move(node)] { done(node); });
}

// Writes are dropped, so the nodes stay as the test seeded them.
void SeededRankings::Write(const std::string&, Json) {}

TowerScreensTest::TowerScreensTest() : finger(h, app) {
  brisora::TowerLobbyStandInBuilder::Build([](std::string_view) {});
  auto owned = std::make_unique<SeededRankings>(app);
  // Kept as a plain pointer because the dialog takes ownership on the next line; it is valid as
  // long as the dialog keeps this source.
  seeded = owned.get();
  app.FindObjectOfType<brisora::UI_PopUp_Ranking>(true)->source = std::move(owned);
  h.Step();
  h.Step();
}

::testing::AssertionResult TowerScreensTest::Revealed(const char* id) {
  brisora::UI_PopUp* popUp = brisora::S_PopUpController::Instance()->Find(id);
  if (!popUp) return ::testing::AssertionFailure() << "no dialog " << id;
  auto* reveal = popUp->gameObject()->GetComponent<brisora::UI_PopUpReveal>();
  // A dialog may grow in or slide in, so both must be at rest; one without a reveal component
  // counts as done on that side.
  const bool done = h.RunUntil([reveal, popUp] { return (!reveal || !reveal->IsPlaying()) && !brisora::UI_PopUpSlide::Moving(*popUp); });
  if (done) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << id << " is still revealing";
}

// Counts direct children by their own flag, whether or not a parent is hidden.
int TowerScreensTest::ActiveChildren(const platform::GameObject* go) {
  int n = 0;
  for (const auto& child : go->children())
    if (child->activeSelf()) ++n;
  return n;
}

}  // namespace towertest
