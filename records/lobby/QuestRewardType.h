#pragma once
// What a quest pays.

namespace brisora {

enum class QuestRewardType { CRYSTAL = 0, COIN = 1, ITEM = 2, HEART = 3 };

}  // namespace brisora
