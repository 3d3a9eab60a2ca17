#pragma once
// Builds the persistent online objects under the app-wide root that survives scene changes:
//   BackendManager
//     BackendDatabaseManager
//       UserDB HashtagDB CommonDB ShopDB WorldGameDB DailyRewardDB FriendDB NickDB
//     BackendStorageManager
//     BackendAuthManager
//   TimeManager
//   DataCacheManager
//   User (with its CharacterSlots)
//   FriendManager
// Returns the BackendManager object. `isTestMode` is User's scene setting (test instances).

namespace platform {
class GameObject;
}

namespace brisora {

platform::GameObject* BuildBackendTree(platform::GameObject* dontDestroyRoot, bool isTestMode = false);

}  // namespace brisora
