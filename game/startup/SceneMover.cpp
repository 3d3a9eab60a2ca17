/*
 * Routes a move between screens by the target's name. "World" passes a version check and asks for
 * a quick room join, with no scene load made here; other names go straight to the scene loader. A
 * move that goes through ends in SceneLog, which looks the name up in a table and reports it,
 * while a refused world entry returns before that point.
 */
#include "game/startup/SceneMover.h"

#include "app/base/LanguageManager.h"

#include "app/popup/PopUpManager.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/display/QualitySetter.h"
#include "app/sound/SoundManager.h"
#include "lobby/quests/QuestManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/CommonDB.h"
#include "online/stores/HashtagDB.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace brisora {

namespace {

struct Reported {
  std::string_view name;
  Scene scene;
};
// The names are those given to the scene loader and need not match the enumerators: "ThreeSort" is
// reported as CAT_MATCH3. A scene left out of this table still loads but is not reported.
constexpr Reported kReported[] = {{"Title", Scene::TITLE},   {"Lobby", Scene::LOBBY}, {"World", Scene::WORLD},
                                  {"Custom", Scene::CUSTOM}, {"Studio", Scene::STUDIO}, {"Shop", Scene::SHOP},
                                  {"ThreeSort", Scene::CAT_MATCH3}};

BackendDatabaseManager* Database() {
  BackendManager* b = BackendManager::Instance();
  return b ? b->databaseMgr.get() : nullptr;
}

CommonDB* Common() {
  BackendDatabaseManager* db = Database();
  return db ? db->commonDB.get() : nullptr;
}

// The quick join of the first hashtag world. The worlds load without being waited for: when they
// are not there yet, nothing is joined.
bool JoinFirstHashtagWorld() {
  BackendDatabaseManager* db = Database();
  HashtagDB* hashtags = db ? db->hashtagDB.get() : nullptr;
  // The emptiness test has to come before the [0] access. A missing database, an empty list and a
  // null lookup result all leave `world` null and take the same way out.
  std::shared_ptr<WorldData> world =
      hashtags && !hashtags->hashtags.empty() ? hashtags->GetWorldData(hashtags->hashtags[0]) : nullptr;
  if (!world) {
    platform::Log::Warning("world entry: the hashtag worlds are not loaded, no room is joined");
    return false;
  }
  RoomNetworkManager::Instance().JoinQuickHashtagRoom(*world, true);
  // True means the join call was made, not that a room was reached.
  return true;
}

}  // namespace

std::optional<Scene> SceneMover::ReportedScene(std::string_view sceneName) {
  for (const Reported& r : kReported)
    if (r.name == sceneName) return r.scene;
  return std::nullopt;
}

void SceneMover::Start() { QualitySetter::SetDefaultQuality(); }

void SceneMover::MoveScene(std::string_view sceneName) {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
  MoveScene_S(sceneName);
}

void SceneMover::MoveScene_S(std::string_view sceneName) {
  if (sceneName == "World") {
    // Without a CommonDB the version check is skipped and the entry goes on. A failed check leaves
    // before the quest event, the quality change and the report.
    if (CommonDB* common = Common(); common && !common->CheckUpdate()) return;
    if (!JoinFirstHashtagWorld()) {  // nothing of the entry happens; the player is told
      PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage("popup_world_not_ready"));
      return;
    }
    // Counted only after the join call, so a refused entry gives no quest progress.
    QuestManager::CallQuestEvent(QuestGoalType::ENTER_THE_WORLD, 1);
    QualitySetter::SetWorldQuality();
  } else {
    platform::App::Current().scenes().LoadScene(sceneName);
  }
  SceneLog(sceneName);
}

void SceneMover::SceneLog(std::string_view sceneName) {
  std::optional<Scene> scene = ReportedScene(sceneName);
  if (!scene) return;
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->SceneChange(*scene);
}

}  // namespace brisora
