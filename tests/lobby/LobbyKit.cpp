/*
 * Boots signed-in players for the lobby tests, loads the lobby and reads what it shows. Player has
 * to come first, since it registers the scene that OpenLobby loads; settings that the lobby reads
 * on entry belong between the two calls. The accessors enter the app's scope before they reach a
 * singleton and return references to the live game objects, so a test sees changes through them
 * after a tap.
 */
#include "tests/lobby/LobbyKit.h"

#include "app/base/LanguageManager.h"
#include "avatar/items/CharacterSlots.h"
#include "lobby/scene/LobbyManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "lobby/scene/LobbySceneBuilder.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "records/online/LocalDataLoader.h"

namespace testkit {

using platform::App;

App& LobbyKit::Player(bool inTutorial) {
  App& app = Boot(true);
  SignIn(app);
  App::Scope s(app);
  UserOf(app).userData.hasTutorial = inTutorial;
  // The callback captures the fixture and appends, so `moves` keeps names from earlier taps and
  // lobbies until a test clears it.
  app.scenes().Register(kLobby, [this](platform::Scene&) {
    brisora::LobbySceneBuilder::Build([this](std::string_view scene) { moves.emplace_back(scene); });
  });
  return app;
}

void LobbyKit::OpenLobby(App& app) {
  {
    App::Scope s(app);
    app.scenes().LoadScene(kLobby);
  }
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
  // calling test goes on.
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, kLobby) && FadedIn(app); }, 1200)) << Dump(app);
  h.Step(2);
}

bool LobbyKit::FadedIn(App& app) {
  App::Scope s(app);
  brisora::LobbyManager* lobby = brisora::LobbyManager::Instance();
  // No instance yet counts as not faded in, which lets OpenLobby poll this while the scene is
  // still loading.
  return lobby && lobby->fadedIn();
}

bool LobbyKit::Shown(App& app, const char* name) {
  platform::GameObject* go = app.Find(name);
  // A missing object and an inactive one give the same false, so expecting false does not prove
  // that the name exists.
  return go && go->activeInHierarchy();
}

bool LobbyKit::Opened(App& app, const char* panel, const char* window) {
  return h.RunUntil([&] {
    platform::GameObject* p = app.Find(panel);
    platform::GameObject* w = p ? p->FindChild(window) : nullptr;
    // The panel and its window are looked up afresh on each poll, so either may appear late. The
    // scale must be exactly 1, the end of the opening animation.
    return w && w->activeInHierarchy() && w->transform().localScale().x == 1;
  }, 120);
}

bool LobbyKit::Grown(App& app, const char* name) {
  return h.RunUntil([&] {
    platform::GameObject* go = app.Find(name);
    return go && go->transform().localScale().x == 1;
  }, 120);
}

std::string LobbyKit::TextIn(App& app, const char* holder, const char* path) {
  platform::GameObject* root = app.Find(holder);
  platform::GameObject* go = root ? root->FindChild(path) : nullptr;
  auto* label = go ? go->GetComponent<platform::ui::Label>() : nullptr;
  // A missing label gives a text with its path, so the failed comparison in the test names what
  // was not found.
  return label ? label->text() : "<no label " + std::string(holder) + "/" + path + ">";
}

std::string LobbyKit::Warning(App& app) {
  if (!Shown(app, "WorningPopUp")) return "";
  return TextIn(app, "WorningPopUp", "Window/txtContents");
}

std::string LobbyKit::Tr(App& app, const char* key) {
  App::Scope s(app);
  return std::string(brisora::LanguageManager::TranslateLanguage(key));
}

// Call this before OpenLobby, as the entry chain reads the marks when it starts. With `daily`
// false the daily reward stays due while the package offers are held back.
void LobbyKit::SkipEntryPopups(App& app, bool daily) {
  App::Scope s(app);
  brisora::LocalDataLoader& local = brisora::LocalDataLoader::Instance();
  local.SaveLocalData(brisora::LocalDataLoader::opendDailyReward, daily);
  local.SaveLocalData(brisora::LocalDataLoader::WATCHED_SALEPACKAGE_BEGINNER_IDX, true);
  local.SaveLocalData(brisora::LocalDataLoader::WATCHED_RECOMMEND_PACKAGE, true);
}

brisora::BackendDatabaseManager& LobbyKit::Db(App& app) {
  App::Scope s(app);
  return *brisora::BackendManager::Instance()->databaseMgr;
}

brisora::User& LobbyKit::UserOf(App& app) {
  App::Scope s(app);
  return *brisora::User::Instance();
}

brisora::CharacterSlots& LobbyKit::SlotsOf(App& app) { return *UserOf(app).characterSlots; }

int LobbyKit::SlotCount(App& app) { return static_cast<int>(SlotsOf(app).CharacterPartsDataList().size()); }

}  // namespace testkit
