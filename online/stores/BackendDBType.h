#pragma once
// Which store a database component is.

namespace brisora {

enum class BackendDBType { COMMON = 0, USER = 1, HASHTAG = 2, OXQUIZ = 3, SHOP = 4, NICK = 5, WORLD_GAME = 6, DAILY_REWARD = 7, FRIEND = 8, TEST = 9 };

}  // namespace brisora
