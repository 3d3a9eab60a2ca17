/*
 * Checks the view of another player's tower, from a tap on a ranking row to the return to the
 * lobby, and the refusal of bad records. Fake sources stand in for the backend: a test fills their
 * maps, a request is answered through a posted call, and the controller either opens its own scene
 * over the lobby or shows a notice. Throughout, the player's own record must stay as it was. The
 * last test calls the record reader alone, without an app.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "tests/common/Finger.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "app/base/LanguageManager.h"
#include "tower/building/lobby/TowerLobbyPanels.h"
#include "tower/building/other/S_OtherTowerController.h"
#include "tower/building/other/S_OtherTowerUIController.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"
#include "tower/building/sky/TowerSkyBuilder.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/location/M_LocationManager.h"
#include "tower/core/dialogs/UI_PopUp_SimpleNotice.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/rankings/UI_PopUp_Ranking.h"
#include "tower/core/widgets/UI_PopUpReveal.h"

namespace {

using namespace brisora;
using Json = platform::data::OrderedJson;

// Rankings and towers of other players as the backend would answer them, a frame later.
class SeededRankings : public RankingSource {
 public:
  explicit SeededRankings(platform::App& app) : app_(app) {}
  std::map<std::string, Json> nodes;
  void Read(const std::string& path, ReadDone done) override {
    auto it = nodes.find(path);
    // A path that was not seeded answers with no node, which is different from a node that is
    // empty.
    std::optional<Json> node = it == nodes.end() ? std::nullopt : std::optional<Json>(it->second);
    // Posted instead of called at once, so the caller sees the same order as with a real backend:
    // Read returns first, the answer follows. The node is copied into the call and later changes
    // to the map do not affect it.
    app_.Post([done = std::move(done), node = std::move(node)] { done(node); });
  }
  // Writes are dropped; the rankings stay what the test has seeded.
  void Write(const std::string&, Json) override {}

 private:
  platform::App& app_;
};

class SeededTowers : public OtherTowerSource {
 public:
  explicit SeededTowers(platform::App& app) : app_(app) {}
  std::map<std::string, OtherTowerSnapshot> towers;
  // Every uid requested, in order and with repeats, so a test can tell one request from two.
  std::vector<std::string> asked;
  void Read(const std::string& uid, ReadDone done) override {
    asked.push_back(uid);
    auto it = towers.find(uid);
    // An unknown uid counts as answered without a tower, unlike a default snapshot, which stands
    // for no answer.
    OtherTowerSnapshot s = it == towers.end() ? OtherTowerSnapshot{.answered = true} : it->second;
    app_.Post([done = std::move(done), s] { done(s); });
  }

 private:
  platform::App& app_;
};

// The tower lobby with its sky (rainy night) and another player's tower behind the rankings' rows.
class OtherTowerTest : public ::testing::Test {
 protected:
  // The initialisers rely on the order of the members: the harness makes the app, the scope makes
  // it the current one, and the renderer comes after.
  OtherTowerTest()
      : app(h.AddApp(English())), scope(app), renderer(platform::render::Renderer::Create(app, {.width = 540, .height = 960})) {
    // the lobby is a loaded scene, as in the game, so that the view comes on top of it
    app.scenes().Register(TowerLobbySceneBuilder::kScene, [this](platform::Scene&) {
      canvas = TowerLobbySceneBuilder::Build([](std::string_view) {});
      lobby = app.FindObjectOfType<TowerLobby>();
      weather = TowerSkyBuilder::Build(platform::GameObject::Find(TowerLobbySceneBuilder::kPanels), lobby);
      weather->reachable = [] { return false; };
      other = TowerLobbyPanels::HangOtherTower(canvas, weather);
    });
    app.scenes().LoadScene(TowerLobbySceneBuilder::kScene);
    // The scene is built by the callback above, which sets canvas, lobby, weather and other; they
    // may be used from here on.
    h.Step();
    auto towersOwned = std::make_unique<SeededTowers>(app);
    // The plain pointer is taken before ownership moves to the controller, so the test can still
    // seed answers; it lasts as long as that source does.
    towers = towersOwned.get();
    other->source = std::move(towersOwned);
    auto rankingsOwned = std::make_unique<SeededRankings>(app);
    rankings = rankingsOwned.get();
    // True includes inactive objects, needed because the ranking dialog has not been opened yet.
    app.FindObjectOfType<UI_PopUp_Ranking>(true)->source = std::move(rankingsOwned);
    auto* location = app.FindObjectOfType<M_LocationManager>();
    // Rain and night differ from the Day and Clear of the other tower's view, so a switch in
    // either direction shows in the sky's colour.
    location->weatherType = WeatherType::Rainy;
    location->skyType = SkyType::Night;
    EXPECT_TRUE(h.RunUntil([&] { return M_DataManager::Instance() && M_DataManager::Instance()->isLoaded; }, 600));
    h.Step(2);
  }
  // The notices are compared word for word in English, so the language is fixed.
  static platform::AppConfig English() {
    platform::AppConfig cfg;
    cfg.language = "en_US";
    return cfg;
  }
  TowerData& Mine() { return M_DataManager::Instance()->dbUser.towerData; }
  S_OtherTowerUIController* View() { return app.FindObjectOfType<S_OtherTowerUIController>(); }
  bool LoadingShown() {
    const S_LoadingPanelController* l = S_LoadingPanelController::Instance();
    return l && l->loadingPanel.get() && l->loadingPanel.get()->activeSelf();
  }
  // As the rankings' row does: the loading panel, then the request.
  void Open(const std::string& uid) {
    // The panel is raised by the caller, while closing it is left to the controller, on success as
    // well as on refusal.
    S_LoadingPanelController::Instance()->ActiveLoadingPanel();
    other->LoadOtherTower(uid, "Bee");
  }
  std::string Notice() {
    S_PopUpController* popUps = S_PopUpController::Instance();
    // The cast below relies on this check of the id; without an open notice the text is empty.
    if (!popUps->IsNowOpen(UI_PopUp_SimpleNotice::kId)) return {};
    return static_cast<UI_PopUp_SimpleNotice*>(popUps->Find(UI_PopUp_SimpleNotice::kId))->contentText.get()->text();
  }

  // Keep this order: each of the first four members needs the ones before it when it is built, and
  // they are destroyed in reverse.
  platform::Harness h;
  platform::App& app;
  platform::App::Scope scope;
  platform::render::Renderer& renderer;
  testkit::Finger finger{h, app};
  testkit::TempDir dir;
  platform::GameObject* canvas = nullptr;
  TowerLobby* lobby = nullptr;
  S_WeatherController* weather = nullptr;
  S_OtherTowerController* other = nullptr;
  SeededTowers* towers = nullptr;
  SeededRankings* rankings = nullptr;
};

TEST_F(OtherTowerTest, ARankingRowShowsThatPlayersTowerReadOnlyAndBackRestoresTheLobby) {
  TowerData five = TowerLobby::DemoTower(lobby->catalog(), 5);
  towers->towers["uidBee"] = {.answered = true, .exists = true, .rawJson = five.ToJson().dump()};
  rankings->nodes[RankingSource::PersonalPath()] = Json{{"uidBee", {{"name", "Bee"}, {"best", 500}}}};
  // Noted before the visit, to show afterwards that no floor was added to or taken from the
  // player's own tower.
  const size_t myFloors = Mine().floorInfo.size();
  // Fetched while it is active, since it is looked at again after the view has switched it off.
  platform::GameObject* towerView = platform::GameObject::Find("TowerView");

  ASSERT_TRUE(finger.Tap("btnTowerRanking"));
  auto* ranking = app.FindObjectOfType<UI_PopUp_Ranking>();
  auto* reveal = ranking->gameObject()->GetComponent<UI_PopUpReveal>();
  // Rows must exist and the opening animation must be over; a dialog without that animation counts
  // as ready.
  ASSERT_TRUE(h.RunUntil([&] {
    return ranking->RowsShown(UI_PopUp_Ranking::List::Personal) > 0 && (!reveal || !reveal->IsPlaying());
  }, 300));
  // and the window has come to rest
  platform::Vector2 last{-1, -1};
  // Compares the row's centre with that of the frame before and goes on once both are equal. The
  // start value of -1, -1 lies off the screen, so at least two frames are compared.
  ASSERT_TRUE(h.RunUntil([&] {
    const platform::Vector2 now = *platform::ui::ScriptRunner::ScreenCentre(*ranking->Row(UI_PopUp_Ranking::List::Personal, 0));
    const bool still = now.x == last.x && now.y == last.y;
    last = now;
    return still;
  }, 120));
  ASSERT_TRUE(finger.Tap(ranking->Row(UI_PopUp_Ranking::List::Personal, 0)));
  EXPECT_TRUE(LoadingShown());
  // Exactly one request, and for the uid of the tapped row.
  ASSERT_EQ(towers->asked, std::vector<std::string>{"uidBee"});
  ASSERT_TRUE(h.RunUntil([&] { return other->isShowing(); }, 300));

  // five floors 15 apart, the camera's limit 15 x 5 + 75, the name, Day and Clear
  S_OtherTowerUIController* view = View();
  TowerLobby* shown = view->tower.get();
  // Stops here on a wrong count, as the heights below assume floors 0 to 4, the top one at 15 x 4
  // = 60.
  ASSERT_EQ(shown->tower().floors().size(), 5u);
  for (const auto& [n, floor] : shown->tower().floors())
    EXPECT_FLOAT_EQ(floor->node().WorldPosition().y, 15.0f * n) << "floor " << n;
  EXPECT_FLOAT_EQ(shown->towerCamera().maxCameraPosY(), 150);
  EXPECT_EQ(view->userNameText.get()->text(), "Bee");
  EXPECT_FALSE(canvas->activeSelf());
  EXPECT_FALSE(towerView->activeSelf());
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(h.RunUntil([&] {
    // One colour of the sky box stands for the whole setting; three frames leave no time for a
    // slow blend.
    return weather->skyBoxMaterial->GetColor("_Color1") == weather->table.GetSkyBoxColor(SkyType::Day, WeatherType::Clear).color1;
  }, 3)) << "the sky turns to Day and Clear at once";
  EXPECT_TRUE(weather->raninParticle.get()->isEmitting()) << "the weather's effects stay";
  ASSERT_TRUE(h.RunUntil([&] { return !view->fadeImage.get()->gameObject()->activeSelf(); }, 120)) << "the view fades in";

  // looked at, never edited: a tap opens no room, a swipe turns it, nothing reaches the player's record
  ASSERT_TRUE(h.RunUntil([&] { return !shown->towerCamera().isMoving(); }, 300));
  finger.Tap({540, 900});
  EXPECT_EQ(shown->state(), InputState::SHOW_TOWER);
  const int side = shown->tower().nowShowGridX();
  finger.Drag({800, 900}, {200, 900});
  EXPECT_NE(shown->tower().nowShowGridX(), side);
  // Compares addresses, not contents: the view must work on a record of its own. Having no writer,
  // that record has nowhere to save a change.
  EXPECT_NE(&shown->record(), &Mine());
  EXPECT_EQ(shown->record().writer, nullptr);
  h.StepSeconds(1);
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture("other-tower.png", "BRISORA_OTHER_TOWER_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks({540, 900}, {600, 600}));

  ASSERT_TRUE(finger.Tap("btnBackToLobby"));
  ASSERT_TRUE(h.RunUntil([&] { return !other->isShowing(); }, 300));
  h.Step(2);
  EXPECT_EQ(app.scenes().GetSceneByName(S_OtherTowerController::kScene), nullptr);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_TRUE(towerView->activeSelf());
  // The dialog was left open under the hidden canvas, so it shows again together with it.
  EXPECT_TRUE(ranking->gameObject()->activeInHierarchy()) << "the rankings are where the player left them";
  EXPECT_TRUE(h.RunUntil([&] {
    return weather->skyBoxMaterial->GetColor("_Color1") == weather->table.GetSkyBoxColor(SkyType::Night, WeatherType::Rainy).color1;
  }, 3)) << "and back to the weather at once";
  EXPECT_EQ(&lobby->record(), &Mine());
  EXPECT_EQ(Mine().floorInfo.size(), myFloors);
  ASSERT_TRUE(h.RunUntil([&] { return !other->fadeImage.get()->gameObject()->activeSelf(); }, 120));

  // and it opens again
  Open("uidBee");
  ASSERT_TRUE(h.RunUntil([&] { return other->isShowing(); }, 300));
}

TEST_F(OtherTowerTest, AMissingOrMalformedRecordIsRefusedWithANoticeAndTheLoadingPanelCloses) {
  // A missing tower and a failed request share one notice; a record that exists but cannot be used
  // gets another.
  struct Case {
    const char* what;
    OtherTowerSnapshot snapshot;
    const char* notice;  // in English
  };
  // Several values fit their type and must be refused by range: 2000000000 is below the 32-bit
  // limit of 2147483647, and 3e38 is below the largest float, about 3.4e38. The wall 1e20 is too
  // big even for 64 bits, so it has to be checked before it is turned into an integer.
  const Case cases[] = {
      {"missing", {.answered = true}, "This player's tower could not be found."},
      {"unanswered", {}, "This player's tower could not be found."},
      {"not JSON", {true, true, "{\"f0\": "}, "This player's tower cannot be shown."},
      {"an array", {true, true, "[1, 2]"}, "This player's tower cannot be shown."},
      {"a gap", {true, true, R"({"f0": {"floorNumber": 0}, "f2": {"floorNumber": 2}})"}, "This player's tower cannot be shown."},
      {"floor far out", {true, true, R"({"f0": {"floorNumber": 2000000000}})"}, "This player's tower cannot be shown."},
      {"side 7", {true, true, R"({"f0": {"floorNumber": 0, "roomInfo": {"r7": {"gridX": 7, "gridY": 0, "wallType": 7}}}})"},
       "This player's tower cannot be shown."},
      {"wall 99", {true, true, R"({"f0": {"floorNumber": 0, "roomInfo": {"r0": {"gridX": 0, "gridY": 0, "wallType": 99}}}})"},
       "This player's tower cannot be shown."},
      {"wall 1e20", {true, true, R"({"f0": {"floorNumber": 0, "roomInfo": {"r0": {"gridX": 0, "gridY": 0, "wallType": 1e20}}}})"},
       "This player's tower cannot be shown."},
      {"a piece far out",
       {true, true, R"({"f0": {"floorNumber": 0, "roomInfo": {"r0": {"gridX": 0, "gridY": 0, "wallType": 7, "itemInfo": [{"item_id": 1, "coordinates": [1, 0, 1, 3e38]}]}}}})"},
       "This player's tower cannot be shown."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    towers->towers["uidBad"] = c.snapshot;
    Open("uidBad");
    ASSERT_TRUE(h.RunUntil([&] { return S_PopUpController::Instance()->IsNowOpen(UI_PopUp_SimpleNotice::kId); }, 120));
    EXPECT_EQ(Notice(), c.notice);
    ASSERT_TRUE(h.RunUntil([&] { return !LoadingShown(); }, 120)) << "the loading panel closes";
    // A controller that stayed busy could not take the request of the next case.
    EXPECT_FALSE(other->isBusy());
    EXPECT_EQ(app.scenes().GetSceneByName(S_OtherTowerController::kScene), nullptr);
    EXPECT_TRUE(canvas->activeSelf());
    // The notice must be gone before the next round, or its wait would end at once on the old
    // text.
    S_PopUpController::Instance()->ClosePopUp("SimpleNotice");
    h.Step(30);
  }
}

TEST(OtherTowerRecord, AGoodRecordIsReadIntoACopyAndAnEmptyOneHasNoFloors) {
  TowerData two;
  two.SetRoomData(RoomData(1, 1, WallType::AllPossible));
  TowerData out;
  // An empty result means the record was accepted; any other text means it was refused.
  EXPECT_EQ(S_OtherTowerController::ReadRecord(two.ToJson().dump(), out), "");
  // One room on floor 1 gives two floors, as floor 0 below it is filled in.
  ASSERT_EQ(out.floorInfo.size(), 2u);
  EXPECT_NE(out.GetRoomData(1, 1), nullptr);
  EXPECT_EQ(out.writer, nullptr);
  // Reads into the same object on purpose: the two floors from before must be replaced, not kept.
  EXPECT_EQ(S_OtherTowerController::ReadRecord("{}", out), "");
  EXPECT_TRUE(out.floorInfo.empty());
  // Valid JSON, but the floor is a number where an object is expected.
  EXPECT_NE(S_OtherTowerController::ReadRecord(R"({"f0": 5})", out), "");
}

}  // namespace
