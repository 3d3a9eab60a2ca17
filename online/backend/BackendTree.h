#pragma once
// Builds the persistent online objects under the app-wide root that survives scene changes:
//   BackendManager
//     BackendDatabaseManager
//       UserDB HashtagDB CommonDB [ShopDB] WorldGameDB DailyRewardDB FriendDB NickDB
//     BackendStorageManager
//     BackendAuthManager
//   TimeManager
//   DataCacheManager
//   User (with its CharacterSlots)
//   FriendManager
// Returns the BackendManager object. `isTestMode` is User's scene setting (test instances).
// `shopStore` makes the shop catalogue's store under the database object (ShopDB::AddTo, which the
// composition root passes); without it the tree has none and the ordered load skips the catalogue.

namespace platform {
class GameObject;
}

namespace brisora {

class BackendDB;

using ShopStoreMaker = BackendDB* (*)(platform::GameObject* database);

platform::GameObject* BuildBackendTree(platform::GameObject* dontDestroyRoot, bool isTestMode = false,
                                       ShopStoreMaker shopStore = nullptr);

}  // namespace brisora
