/*
 * Creates the online objects and their components between BeginBuild and EndBuild, each parent
 * before its children. The managers later find each other by component type below their own
 * object, so the place of a component in the tree matters there, not the name of its object.
 * shopDB is the exception and is handed over directly.
 */
#include "online/backend/BackendTree.h"

#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendStorageManager.h"
#include "online/stores/CommonDB.h"
#include "online/stores/DailyRewardDB.h"
#include "online/cache/DataCacheManager.h"
#include "online/stores/FriendDB.h"
#include "online/stores/FriendManager.h"
#include "online/stores/HashtagDB.h"
#include "online/stores/NickDB.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "online/stores/WorldGameDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
// Gives one store an object of its own; T decides which store it is, name only labels the object.
template <class T>
void AddStore(platform::App& app, platform::GameObject* parent, const char* name) {
  app.CreateGameObject(name, parent)->AddComponent<T>();
}
}  // namespace

platform::GameObject* BuildBackendTree(platform::GameObject* root, bool isTestMode, ShopStoreMaker shopStore) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  platform::GameObject* backend = app.CreateGameObject("BackendManager", root);
  platform::GameObject* database = app.CreateGameObject("BackendDatabaseManager", backend);
  AddStore<UserDB>(app, database, "UserDB");
  AddStore<HashtagDB>(app, database, "HashtagDB");
  AddStore<CommonDB>(app, database, "CommonDB");
  // Without a maker shop is null, so shopDB stays empty and ProcessLoadData goes from the common
  // data straight to the server time.
  BackendDB* shop = shopStore ? shopStore(database) : nullptr;
  AddStore<WorldGameDB>(app, database, "WorldGameDB");
  AddStore<DailyRewardDB>(app, database, "DailyRewardDB");
  AddStore<FriendDB>(app, database, "FriendDB");
  AddStore<NickDB>(app, database, "NickDB");
  // InitDatabaseMgr does not look for the shop store, so without this assignment it would be
  // neither initialised nor loaded.
  database->AddComponent<BackendDatabaseManager>()->shopDB = shop;
  app.CreateGameObject("BackendStorageManager", backend)->AddComponent<BackendStorageManager>();
  app.CreateGameObject("BackendAuthManager", backend)->AddComponent<BackendAuthManager>();
  // Added when the three managers already stand below this object, since Wire searches its
  // children for them.
  backend->AddComponent<BackendManager>();
  app.CreateGameObject("TimeManager", root)->AddComponent<TimeManager>();
  app.CreateGameObject("DataCacheManager", root)->AddComponent<DataCacheManager>();
  app.CreateGameObject("User", root)->AddComponent<User>()->isTestMode = isTestMode;
  app.CreateGameObject("FriendManager", root)->AddComponent<FriendManager>();
  app.EndBuild();
  return backend;
}

}  // namespace brisora
