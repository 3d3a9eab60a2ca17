/*
 * Builds the object tree of the online layer and returns its BackendManager object. The eight
 * stores hang under the database object, which sits beside storage and auth under BackendManager;
 * time, data cache, user and friends are placed directly under `root`. The whole tree is made
 * between BeginBuild and EndBuild on the current App, so an App must be current when this is
 * called.
 */
#include "online/BackendTree.h"

#include "online/BackendAuthManager.h"
#include "online/BackendDatabaseManager.h"
#include "online/BackendManager.h"
#include "online/BackendStorageManager.h"
#include "online/CommonDB.h"
#include "online/DailyRewardDB.h"
#include "online/DataCacheManager.h"
#include "online/FriendDB.h"
#include "online/FriendManager.h"
#include "online/HashtagDB.h"
#include "online/NickDB.h"
#include "online/ShopDB.h"
#include "online/TimeManager.h"
#include "online/User.h"
#include "online/UserDB.h"
#include "online/WorldGameDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
// Gives a store an object of its own under `parent`, named by the caller.
template <class T>
void AddStore(platform::App& app, platform::GameObject* parent, const char* name) {
  app.CreateGameObject(name, parent)->AddComponent<T>();
}
}  // namespace

platform::GameObject* BuildBackendTree(platform::GameObject* root, bool isTestMode) {
  platform::App& app = platform::App::Current();
  // Has to be paired with the EndBuild below; nothing between them returns early.
  app.BeginBuild();
  platform::GameObject* backend = app.CreateGameObject("BackendManager", root);
  platform::GameObject* database = app.CreateGameObject("BackendDatabaseManager", backend);
  AddStore<UserDB>(app, database, "UserDB");
  AddStore<HashtagDB>(app, database, "HashtagDB");
  AddStore<CommonDB>(app, database, "CommonDB");
  AddStore<ShopDB>(app, database, "ShopDB");
  AddStore<WorldGameDB>(app, database, "WorldGameDB");
  AddStore<DailyRewardDB>(app, database, "DailyRewardDB");
  AddStore<FriendDB>(app, database, "FriendDB");
  AddStore<NickDB>(app, database, "NickDB");
  // The manager component goes on after its stores, so the objects below it already exist when it
  // is added. BackendManager is likewise added after its database, storage and auth children.
  database->AddComponent<BackendDatabaseManager>();
  app.CreateGameObject("BackendStorageManager", backend)->AddComponent<BackendStorageManager>();
  app.CreateGameObject("BackendAuthManager", backend)->AddComponent<BackendAuthManager>();
  backend->AddComponent<BackendManager>();
  app.CreateGameObject("TimeManager", root)->AddComponent<TimeManager>();
  app.CreateGameObject("DataCacheManager", root)->AddComponent<DataCacheManager>();
  // The flag is set inside the build, before EndBuild, so that the tree is complete with it when
  // the build closes.
  app.CreateGameObject("User", root)->AddComponent<User>()->isTestMode = isTestMode;
  app.CreateGameObject("FriendManager", root)->AddComponent<FriendManager>();
  app.EndBuild();
  return backend;
}

}  // namespace brisora
