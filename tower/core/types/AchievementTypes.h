#pragma once
// Achievement kinds of the tower game; the kinds' numbers are stored keys ("a" + number).

namespace brisora {

enum class AchievementType { BestScore = 0, Daily = 1, General = 2 };

enum class AchievementRewardType { Coin = 0, Gem = 1, Item = 2 };

enum class AchievementKind {
  RedBlockSameTimePop = 0,
  YellowBlockSameTimePop = 1,
  BlueBlockSameTimePop = 2,
  PurpleBlockSameTimePop = 3,
  GreemBlockSameTimePop = 4,
  BlockPop = 5,
  ClearQuest = 6,
  PlayMainGame = 7,
  EditRoom = 8,
  UseCoin = 30,
  CollectFurniture = 31,
  RiseBuiding = 32,
  ArriveStage = 33,
};

}  // namespace brisora
